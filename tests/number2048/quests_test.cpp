/*
 * Checks which quest each kind offers, how completions are stored and survive a relaunch, and
 * where a quest's progress comes from.
 */
#include "games/number2048/data/data_drop2048_utils.h"
#include "games/number2048/data/stats2048_utils.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace Stats2048Utils;
using Stats2048Quests = EngineFixture;

TEST_F(Stats2048Quests, EachKindOffersItsNextQuestAndKeepsItsLast) {
    EXPECT_THAT(GetStatsTypes(), testing::ElementsAre(1, 2));
    EXPECT_EQ(GetCurrentQuest(1).aid, 1001);
    EXPECT_EQ(GetCurrentQuest(3).name, "No such quest");
    EXPECT_EQ(GetQuest(1012).requireCount, 10000);

    // 2003 comes twice but is stored once, and the list keeps the order of completion.
    for (const int id : {2003, 1011, 2001, 2003}) {
        OnQuestComplete(id);
    }
    EXPECT_EQ(store.GetString("KEY_COMPLETED_ACHIEVEMENT_2048"), "2003,1011,2001");

    Relaunch();
    EXPECT_EQ(GetCurrentQuest(1).aid, 1011);
    // 2002 is still incomplete, yet kind 2 offers 2004, so a gap is not offered again.
    EXPECT_EQ(GetCurrentQuest(2), GetQuest(2004));
    EXPECT_TRUE(IsQuestComplete(2001));
    EXPECT_FALSE(IsQuestComplete(2002));
}

TEST_F(Stats2048Quests, ProgressIsDropsMergeCount) {
    DataDrop2048Utils::AddNumberStats(7, 3);
    EXPECT_EQ(GetProgress(7), 3);
}

}  // namespace

/*
 * Follows quests from the event that completes them, through the announcement and the count on the
 * buttons, to collecting the shapes they unlock. Progress lives in the store and outlasts a
 * launch, so several tests build on what their earlier steps left there.
 */
#include "games/block1010/data/quest1010_utils.h"
#include "games/block1010/dialogs/dialog_quest1010_sc.h"
#include "games/block1010/dialogs/quest1010_item.h"
#include "shell/core/user_data.h"
#include "tests/block1010/block_fixture.h"

using BlockQuests = BlockFixture;

TEST_F(BlockQuests, AScoreQuestIsAnnouncedFoundCollectedAndThenOffered) {
    // A cleared line takes 4990 to 5090, past the quest's 5000. The same total then shows as
    // progress towards 10000.
    Continue(ChequeredOverOpenRow, "0,1,0,1,1,1", 4990);
    player.Drop(0, {0, 0});
    WaitFor("Quest1010Complete");
    EXPECT_EQ(Text("Quest1010Complete/descText"), "GET 5000 POINTS");
    EXPECT_EQ(Text("OnClickQuest/Count"), "1");
    Wait(3.1);
    EXPECT_FALSE(Has("Quest1010Complete"));

    Launch("GameIndex");
    EXPECT_EQ(Text("OnPlay1010/CollectionCount"), "1");
    Press("OnPlay1010");
    Wait(0.2);
    Press("OnClickQuest");
    Wait(0.5);
    EXPECT_EQ(Text("Quest_2500/progressText"), "5090/10000");
    Press("Quest_2300/OnCollect");
    EXPECT_TRUE(Has("Quest_2300/labelComplete"));
    EXPECT_TRUE(Has("DialogGetShape"));
    EXPECT_FALSE(Has("OnClickQuest/Count"));

    bool offered = false;
    // The shapes offered vary from game to game, so up to 40 new games are dealt before the
    // unlocked group counts as missing.
    for (int game = 0; game < 40 && !offered; ++game) {
        Continue(Empty, "");
        // Dividing by 100 gives a shape's group, so any id from 2300 to 2399 matches.
        offered = ShapeId(0) / 100 == 23 || ShapeId(1) / 100 == 23 || ShapeId(2) / 100 == 23;
    }
    EXPECT_TRUE(offered);
}

TEST_F(BlockQuests, ALoginQuestIsAnnouncedOnceAndOnlyOnItsDay) {
    const auto nextDay = [this](const char* scene) {
        // One day in seconds.
        AdvanceClock(86400);
        Launch(scene);
        Wait(0.6);
    };
    Launch(SCENE);
    nextDay(SCENE);
    EXPECT_EQ(Text("Quest1010Complete/descText"), "LOGIN FOR 2 DAYS");
    Launch(SCENE);
    Wait(0.6);
    EXPECT_FALSE(Has("Quest1010Complete"));

    // These days are spent in the hub, so a login quest completed on one of them is counted but
    // must not be announced later in the game.
    for (int day = 3; day <= 5; ++day) {
        nextDay("GameIndex");
    }
    nextDay(SCENE);
    EXPECT_FALSE(Has("Quest1010Complete"));
    EXPECT_EQ(Text("OnClickQuest/Count"), "4");
}

TEST_F(BlockQuests, OnlyAVideoWatchedToItsEndCounts) {
    // The store carries over between passes, so the rewarded video comes last. It lowers the ten
    // still to watch to nine and also completes quest 1200.
    for (const auto& [ads, left] :
         {std::pair{AdMode::NONE, "×10"}, {AdMode::SKIP, "×10"}, {AdMode::REWARD, "×9"}}) {
        SetAds(ads);
        Continue(Empty, "");
        Press("OnClickQuest");
        Press("Quest_1300/OnWatch");
        Wait(0.5);
        EXPECT_EQ(Text("Quest_1300/watchTimeText"), left);
        EXPECT_EQ(Has("Quest_1200/OnCollect"), ads == AdMode::REWARD);
        EXPECT_EQ(Has("OnClickQuest/Count"), ads == AdMode::REWARD);
    }
}

TEST_F(BlockQuests, AnEventNamesTheFirstUncollectedQuestThatItCompletes) {
    GetStore().SetInt("KEY_COMPLETE_TIMEBlock_1010", 25);
    Launch(SCENE);
    // The step from 4000 to 10500 passes both 5000 and 10000, and the first of the two quests is
    // named.
    EXPECT_EQ(Quest1010Utils::GetCompletedQuestAfterBestScore(4000, 10500), 2300);
    // 5000 had already been reached and 10000 has not, so nothing is newly completed.
    EXPECT_EQ(Quest1010Utils::GetCompletedQuestAfterBestScore(5000, 9999), -1);
    EXPECT_EQ(Quest1010Utils::GetCompletedQuestAfterHammerUse(), -1);
    EXPECT_EQ(Quest1010Utils::GetCompletedQustAfterGamePlayed(), 3400);
    UserData::UnlockShape(3400);
    // With 3400 collected, the same number of games names the next quest in line.
    EXPECT_EQ(Quest1010Utils::GetCompletedQustAfterGamePlayed(), 3500);
}

TEST_F(BlockQuests, AGroupForSaleIsBoughtOnlyWithEnoughCoins) {
    Continue(Empty, "");
    Press("OnClickQuest");
    auto& list = Get<DialogQuest1010Sc>("DialogQuest");
    auto& row = list.Add<Quest1010Item>();
    // The row is added by hand with a price of 250. The player has 300 coins: 200 after spending
    // 100 is too few, and 260 after adding 60 leaves 10.
    row.SetQuest({1900, UnlockType::STAR_BUY, 250});
    row.SetQuestDialog(list);

    UserData::UseCoin(100);
    Press("Quest_1900/OnBuy");
    EXPECT_EQ(Text("DialogQuest/msgText"), "Not enough stars.");
    UserData::AddCoin(60);
    Press("Quest_1900/OnBuy");
    EXPECT_TRUE(UserData::IsShapeCollected(1900));
    EXPECT_EQ(Text("coinAmountText"), "10");
}

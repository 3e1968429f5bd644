/*
 * Checks that a score board keeps its highest score in the store across launches, and that an
 * unusable stored value counts as none. `OpenScores` relaunches the app on the same store, so a
 * second call sees what the first one left. Set `bestScores` before calling it.
 */
#include "tests/stand_ins/stand_ins_fixture.h"

namespace {

class LocalBoardsTest : public StandInsFixture {
protected:
    void OpenScores() {
        Launch(AdMode::NONE);
        PlayServiceRank::Instance().ShowLeaderBoard();
        Settle();
        EXPECT_FALSE(Shows("ScoresScreen")) << "the first press signs in";
        PlayServiceRank::Instance().ShowLeaderBoard();
        Settle();
    }
};

TEST_F(LocalBoardsTest, EachBoardRemembersItsHighestScore) {
    bestScores = {.zanth = 500};
    OpenScores();
    EXPECT_EQ(TextOf("ScoresScreen/Card/Blocks/Score"), "No score");
    EXPECT_TRUE(engine->IsPaused());
    Press("ScoresScreen/Card/OnClickClose");
    EXPECT_FALSE(engine->IsPaused());

    // 300 is below the 500 kept from the first launch, so Zanth stays at 500, while Blocks goes
    // from none to 70.
    bestScores = {.zanth = 300, .block1010 = 70};
    OpenScores();
    EXPECT_EQ(TextOf("ScoresScreen/Card/Zanth/Score"), "500");
    EXPECT_EQ(TextOf("ScoresScreen/Card/Blocks/Score"), "70");
}

TEST_F(LocalBoardsTest, ADamagedScoreCountsAsNone) {
    // Text where a number belongs, and below it a negative number: neither may beat a real score,
    // so 12 wins.
    store.SetString(std::string(LocalBoards::KEY_SCORE) + Accounts::RANK_ZANTH, "9999");
    store.SetInt(std::string(LocalBoards::KEY_SCORE) + Accounts::RANK_1010, -4);
    bestScores = {.zanth = 12};
    OpenScores();
    EXPECT_EQ(TextOf("ScoresScreen/Card/Zanth/Score"), "12");
    EXPECT_EQ(TextOf("ScoresScreen/Card/Blocks/Score"), "No score");
}

}  // namespace

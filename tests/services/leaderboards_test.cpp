/*
 * Tests signing in to the boards service and the scores reported through PlayServiceRank. The
 * fixture starts the services with known best scores, and the tests compare the calls the phone
 * records. Two pieces of state decide the outcome: whether the phone is signed in, and the stored
 * KEY_LEADERBOARD_INIT, which marks that the first upload has been made.
 */
#include <fmt/core.h>

#include "shell/core/game_config.h"
#include "tests/support/services_fixture.h"

namespace {

using namespace Accounts;
using testing::ElementsAre;
using testing::IsEmpty;

class LeaderboardsTest : public ServicesFixture {
protected:
    LeaderboardsTest() {
        bestScores = {.zanth = 30, .shoot2048 = 20, .block1010 = 10};
        StartServices();
    }

    static PlayServiceRank& Rank() { return PlayServiceRank::Instance(); }
    static std::string Score(const char* board, int score) {
        return fmt::format("score {} {}", board, score);
    }

    // The frame lets the answer to a sign-in arrive, so that the uploads it sets off are in the
    // returned list.
    std::vector<std::string> PressRank() {
        phone.calls.clear();
        Rank().ShowLeaderBoard();
        RunFrames(1);
        return phone.TakeCalls();
    }
};

TEST_F(LeaderboardsTest, OnlyTheFirstSuccessfulSignInOfAnInstallUploads) {
    phone.signInSucceeds = false;
    EXPECT_THAT(PressRank(), ElementsAre("activate boards", "sign in"));
    // A failed sign-in leaves the mark unset, so the next one that succeeds still uploads.
    EXPECT_FALSE(store.Find("KEY_LEADERBOARD_INIT"));

    phone.signInSucceeds = true;
    EXPECT_THAT(PressRank(), ElementsAre("activate boards", "sign in", Score(RANK_ZANTH, 30),
                                         Score(RANK_SHOOT_2048, 20), Score(RANK_1010, 10)));
    EXPECT_EQ(store.GetInt("KEY_LEADERBOARD_INIT"), 1);

    Relaunch();
    phone.signedIn = false;
    StartServices();
    // The stored mark outlives the relaunch, so this sign-in succeeds without sending the scores
    // again.
    EXPECT_THAT(PressRank(), ElementsAre("activate boards", "sign in"));
}

TEST_F(LeaderboardsTest, OpeningABoardFirstUploadsThePresentScoresAboveZero) {
    phone.signedIn = true;
    // The fields left out are zero and are not uploaded, so one score precedes the board. Scores
    // changed after the start count, as they are read at the time of the upload.
    bestScores = {.shoot2048 = 2048};
    EXPECT_THAT(PressRank(), ElementsAre(Score(RANK_SHOOT_2048, 2048), "show boards"));

    bestScores = {};
    Rank().ShowLeaderBoard(GameConfig::GAME_ZANTH);
    Rank().AddScoreToLeaderBoard(GameConfig::GAME_DROP_2048, 5);
    EXPECT_THAT(phone.calls, ElementsAre(std::string("show board ") + RANK_ZANTH, Score(RANK_1010, 5)));
}

TEST_F(LeaderboardsTest, NothingIsReportedOrShownWhileSignedOut) {
    const auto useEverything = [this] {
        phone.calls.clear();
        Rank().UploadScoreAndShowLeaderBoard();
        Rank().AddScoreToLeaderBoard(GameConfig::GAME_ZANTH, 5);
        Rank().UnlockAchievement();
        Rank().ShowAchievements();
        return phone.calls;
    };
    bestScores = {.block1010 = 10};
    EXPECT_THAT(useEverything(), IsEmpty());

    Rank().InitPlatform();
    // Made before a frame has run, the second call activates the boards again but does not ask for
    // another sign-in.
    Rank().InitPlatform();
    RunFrames(1);
    EXPECT_THAT(phone.calls, ElementsAre("activate boards", "sign in", "activate boards"));
    EXPECT_THAT(useEverything(), ElementsAre(Score(RANK_1010, 10), "show boards", Score(RANK_ZANTH, 5),
                                             "progress achievemtn_id 100", "show achievements"));
}

}  // namespace

/*
 * Checks what the brick game remembers of a player: ratings, the level being played, the timed
 * ball bonus and the daily rewards. Values are set through UserData and read back from it or from
 * the store.
 */
#include "shell/core/user_data.h"
#include "tests/support/engine_fixture.h"

namespace {

using BrickProgressTest = EngineFixture;

TEST_F(BrickProgressTest, RatingsOnlyRiseAndSurviveARelaunch) {
    EXPECT_EQ(UserData::GetCurrentLevel(), 1);
    UserData::SetLevelRating(3, 1);
    UserData::SetLevelRating(5, 1);
    Relaunch();
    UserData::SetLevelRating(9, 0);
    UserData::SetLevelRating(3, 2);
    UserData::SetLevelRating(5, 0);
    UserData::SetLevelRating(0, 3);

    EXPECT_EQ(store.GetString("KEY_LEVEL_RATING"), "3,2,5,1,9,0");
    EXPECT_EQ(UserData::GetLevelRating(3), 2);
    // Level 5 is the highest with a star, so 6 comes next; level 9 is rated 0 and does not move it
    // on.
    EXPECT_EQ(UserData::GetCurrentLevel(), 6);
    EXPECT_EQ(UserData::GetTotalStars(), 3);
    EXPECT_EQ(UserData::GetCompletedLevelCount(), 3);
}

TEST_F(BrickProgressTest, ThePlayingLevelIsTheCurrentOneUnlessOneIsChosen) {
    UserData::SetLevelRating(180, 1);
    // -1 stands for no choice. The current level stays at 180 here and does not step on to 181.
    UserData::SetPlayingLevel(-1);
    EXPECT_EQ(UserData::GetPlayingLevel(), 180);
    UserData::SetPlayingLevel(7);
    EXPECT_EQ(UserData::GetPlayingLevel(), 7);
    EXPECT_EQ(UserData::GetEditingLevel(), 1);
}

TEST_F(BrickProgressTest, TheBallBonusLastsHalfAnHour) {
    EXPECT_FALSE(UserData::HasAddBallBuff());
    UserData::SetAddBallBuff();
    clock.Advance(1800);
    EXPECT_TRUE(UserData::HasAddBallBuff());
    clock.Advance(1);
    EXPECT_FALSE(UserData::HasAddBallBuff());
}

TEST_F(BrickProgressTest, DailyRewardsStopOnceTheyOutnumberTheLoginDays) {
    UserData::LoginToday();
    // With one login day the second reward is still given at a count of 1, but a count of 2 is
    // past the limit.
    for (const int taken : {1, 2, 2}) {
        EXPECT_EQ(UserData::OnGetDailyReward(), taken);
    }
    EXPECT_EQ(store.GetInt("KEY_DAILY_REWARD_GET"), 2);
}

}  // namespace

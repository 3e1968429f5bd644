/*
 * Follows the player's data from the UserData functions to the stored keys and back. Many tests
 * write through one side and read through the other, and use Relaunch to show that a value comes
 * from the store and not from memory. Besides plain saving they cover limits on coins, damaged
 * keys, the change of day and the launches at which the rating prompt is due. The exact key names
 * matter, since a renamed key would lose what players have already saved.
 */
#include "shell/core/user_data.h"

#include <climits>

#include "shell/core/daily_task_utils.h"
#include "shell/core/game_config.h"
#include "tests/support/engine_fixture.h"

namespace {

using GameConfig::GAME_1010;
using testing::ElementsAre;
using testing::Optional;

using UserDataTest = EngineFixture;

// In seconds, the unit in which the fixture's clock advances.
constexpr double HOUR = 3600;

TEST_F(UserDataTest, CoinsCannotBeOverspentAndSurviveARelaunch) {
    EXPECT_EQ(UserData::GetCoinAmount(), 300);
    // A refused purchase takes nothing, or the next one for exactly 300 would fail.
    EXPECT_FALSE(UserData::UseCoin(301));
    EXPECT_TRUE(UserData::UseCoin(300));
    // Spending nothing succeeds even with an empty purse.
    EXPECT_TRUE(UserData::UseCoin(0));
    // The return value is the new balance, which here equals the amount added because the purse
    // was empty.
    EXPECT_EQ(UserData::AddCoin(49), 49);
    EXPECT_EQ(store.GetInt("KEY_GOODS_COIN"), 49);
    Relaunch();
    EXPECT_EQ(UserData::GetCoinAmount(), 49);
}

TEST_F(UserDataTest, DamageResetsOnlyTheDamagedKeysAndAHugeBalanceSaturates) {
    store.SetString("KEY_LOGIN_DAYS", "1,,x");
    store.SetInt("KEY_1010_BEST", -5);
    store.SetString("KEY_1010_UNLOCK_SHAPES", "4,2");
    store.SetInt("KEY_GOODS_COIN", INT_MAX - 1);
    // The keys were changed behind UserData's back, so it has to load them again.
    UserData::InitUserData();

    // Only the malformed login days and the negative best score are errors; the shapes and the
    // coins beside them keep their values.
    EXPECT_EQ(log.errors.size(), 2U);
    EXPECT_EQ(UserData::GetTotalLoginDays(), 0);
    EXPECT_EQ(UserData::GetBestScore(), 0);
    EXPECT_THAT(UserData::GetUnlockedShapes(), ElementsAre(4, 2));
    // INT_MAX - 1 plus 100 stops at INT_MAX instead of wrapping to a negative balance.
    EXPECT_EQ(UserData::AddCoin(100), INT_MAX);
}

TEST_F(UserDataTest, EachSwitchStartsOnAndIsStoredUnderItsOwnKey) {
    struct Switch {
        const char* key;
        bool (*get)();
        void (*set)(bool);
    };
    // Running the same steps on all three also catches a getter or setter tied to another switch's
    // key, since the value 7 is written to the key itself.
    for (const auto& [key, get, set] :
         {Switch{"KEY_SOUND", UserData::IsSoundEnable, UserData::SetSoundEnable},
          Switch{"KEY_MUSIC", UserData::IsMusicEnable, UserData::SetMusicEnable},
          Switch{"KEY_VIBRATE", UserData::IsVibrateEnable, UserData::SetVibrateEnable}}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(get());
        set(false);
        EXPECT_FALSE(get());
        // Only a value that reached the store is still off after this.
        Relaunch();
        EXPECT_FALSE(get());
        // A stored number other than 0 and 1 reads as on.
        store.SetInt(key, 7);
        Relaunch();
        EXPECT_TRUE(get());
    }
}

// The clock starts at noon UTC on day 739630, counted from the year one: 63904075200 / 86400 =
// 739630.5. LoginToday returns true only for a day that isn't recorded yet, and then also resets
// the daily tasks.
TEST_F(UserDataTest, ANewDayBeginsAtMidnightUtcAndOnlyOnce) {
    EXPECT_TRUE(UserData::LoginToday());
    EXPECT_TRUE(UserData::loginCalled());
    // This completed task serves as a probe: it must last through the relaunch and vanish with the
    // new day.
    DailyTaskUtils::OnTaskComplete(1);

    // It is now 23:59:59 of the same day, so one more second brings midnight.
    clock.Advance(12 * HOUR - 1);
    Relaunch();
    EXPECT_FALSE(UserData::LoginToday());
    EXPECT_TRUE(DailyTaskUtils::IsTaskComplete(1));

    clock.Advance(1);
    EXPECT_TRUE(UserData::LoginToday());
    EXPECT_FALSE(DailyTaskUtils::IsTaskComplete(1));

    // The clock is back at 23:00 of the first day. That day is already in the list, so it neither
    // counts again nor adds an entry.
    clock.Advance(-HOUR);
    EXPECT_FALSE(UserData::LoginToday());
    EXPECT_EQ(store.GetString("KEY_LOGIN_DAYS"), "739630,739631");
}

TEST_F(UserDataTest, TheRatePromptNeedsThreeGamesAndOneOfItsLaunches) {
    int numberGames = 1;
    // The completed games are the sum of these two counts and the block puzzle's own. With 1 + 1 +
    // 0 the prompt isn't due, even at launch 3.
    UserData::ConnectCompleteCounts({[] { return 1; }, [&] { return numberGames; }});
    store.SetInt("KEY_OPEN_TIME", 3);
    EXPECT_FALSE(UserData::ShouldShowVoteOnLaunch());

    UserData::OnGameComplete(GAME_1010);
    EXPECT_EQ(store.GetInt("KEY_COMPLETE_TIMEBlock_1010"), 1);
    std::vector<int> due;
    // Walks through launches 3 to 60 and collects those with a prompt: every third up to 30, then
    // every fifth up to 45, then none.
    for (; UserData::GetGameOpenTime() <= 60; UserData::OnGameOpen()) {
        if (UserData::ShouldShowVoteOnLaunch()) due.push_back(UserData::GetGameOpenTime());
    }
    EXPECT_EQ(due, (std::vector{3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 35, 40, 45}));

    store.SetInt("KEY_OPEN_TIME", 3);
    // The sum of the counts now exceeds int. If it wrapped to a negative number, the prompt would
    // wrongly be held back.
    numberGames = INT_MAX;
    EXPECT_TRUE(UserData::ShouldShowVoteOnLaunch());
    // A vote ends the prompts, even at a launch where one was due a moment ago.
    UserData::SetVoted(true);
    EXPECT_FALSE(UserData::ShouldShowVoteOnLaunch());
}

TEST_F(UserDataTest, TheBlockPuzzleIsStoredInItsFormatAndReadBack) {
    UserData::SaveBoardInfo(GAME_1010, {0, 1, 2, 9, 9, 3});
    UserData::SaveShapeInfo(GAME_1010, {2, 40, 1});
    UserData::SaveCurrentScore(GAME_1010, 120);
    UserData::SetGameOver(GAME_1010, true);
    UserData::SetAdReviveTime(GAME_1010, 1);
    UserData::SetStarReviveTime(GAME_1010, 2);
    UserData::SetBestScore(GAME_1010, 700);
    // The best score has one key for all names, and a lower score doesn't replace the 700.
    UserData::SetBestScore("any", 500);
    // The second 5 adds nothing, and the lists keep the order of arrival. Quests get group + 1 so
    // that the two lists differ and a mix-up would show.
    for (const int group : {5, 3, 5}) {
        UserData::UnlockShape(group);
        UserData::OnQuestNotified(group + 1);
    }
    UserData::AddWatchVideoCount();
    UserData::AddHammerUseTime();
    UserData::AddPlayTimes();
    // Comparing the complete store also reveals stray keys. Values kept per game end in the game's
    // name, while the best score, the lists and the counters are shared.
    EXPECT_EQ(store.Values(), (StoredValues{{"KEY_1010_BOARDBlock_1010", "0,1,2,9,9,3"},
                                            {"KEY_1010_SHAPEBlock_1010", "2,40,1"},
                                            {"KEY_1010_SCOREBlock_1010", 120},
                                            {"KEY_1010_GAMEOVERBlock_1010", 1},
                                            {"KEY_1010_REVIVE_TIMEBlock_1010", 1},
                                            {"KEY_1010_STAR_REVIVEBlock_1010", 2},
                                            {"KEY_1010_BEST", 700},
                                            {"KEY_1010_UNLOCK_SHAPES", "5,3"},
                                            {"KEY_QUEST_NOTIFY", "6,4"},
                                            {"KEY_WATCH_AD_TIME", 1},
                                            {"KEY_HAMMER_USE", 1},
                                            {"KEY_PLAY_TIMES", 1}}));

    Relaunch();
    EXPECT_THAT(UserData::GetBoardInfo(GAME_1010), Optional(ElementsAre(0, 1, 2, 9, 9, 3)));
    EXPECT_THAT(UserData::GetShapeInfo(GAME_1010), Optional(ElementsAre(2, 40, 1)));
    EXPECT_EQ(UserData::GetCurrentScore(GAME_1010), 120);
    EXPECT_EQ(UserData::GetAdReviveTime(GAME_1010), 1);
    EXPECT_EQ(UserData::GetStarReviveTime(GAME_1010), 2);
    EXPECT_EQ(UserData::GetBestScore(), 700);
    // 3 is only a shape and 4 only a quest, so these two checks tell the lists apart.
    EXPECT_TRUE(UserData::IsShapeCollected(3) && UserData::IsQuestNotified(4));
    EXPECT_FALSE(UserData::IsShapeCollected(4) || UserData::IsQuestNotified(3));

    // One call clears both revive counts, which were 1 and 2.
    UserData::ClearRefreshTime(GAME_1010);
    EXPECT_EQ(UserData::GetAdReviveTime(GAME_1010) + UserData::GetStarReviveTime(GAME_1010), 0);
}

}  // namespace

/*
 * Drives the daily tasks through their public counters and reads back status, progress and stored
 * keys. A task goes from NOT_COMPLETE to READY as its counter reaches its need, and OnTaskComplete
 * then collects it; the video task starts over instead of staying complete. The remaining tests
 * cover counters that feed no task and the reset for a new day.
 */
#include "shell/core/daily_task_utils.h"

#include "shell/core/game_config.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace DailyTaskUtils;
using namespace GameConfig;
using enum DailyTaskStatus;

using DailyTasksTest = EngineFixture;

TEST_F(DailyTasksTest, EachTaskTurnsReadyAtItsNeedAndIsCollectedOnce) {
    // The step is a plain function pointer, so its lambdas can't capture. It is null for the login
    // task, whose zero steps mean it is never called.
    struct Case {
        int tid;
        const char* description;
        int steps;
        void (*step)();
    };
    // The cases share one store and their order matters: the login task is ready from the start,
    // so it must be collected first for the ready count of 1 to hold in later cases. The number 11
    // stands for the tile 2048, which is 2 to the power of 11.
    for (const auto& [tid, description, steps, step] : std::vector<Case>{
             {1, "Login Today", 0, nullptr},
             {2, "Play Any Game × 3 Times", 3, [] { AddDailyPlayedTime(GAME_DEFAULT); }},
             {3, "Merge 1× 2048 in [Zanth]", 1, [] { AddDailyNumberGet(GAME_ZANTH, 11); }},
             {4, "Merge 2× 2048 in [Vadiv 2048]", 2, [] { AddDailyNumberGet(GAME_SHOOT_2048, 11); }},
             {5, "Get 10000 Points in [Block Puzzle]", 1, [] { SetDailyBestScoreOf1010(GAME_1010, 10000); }},
         }) {
        SCOPED_TRACE(description);
        EXPECT_EQ(GetTaskDesc(tid), description);
        for (int done = 0; done < steps; ++done) {
            EXPECT_EQ(GetTaskStatus(tid), NOT_COMPLETE);
            step();
        }
        EXPECT_EQ(GetTaskStatus(tid), READY);
        EXPECT_EQ(GetReadyTaskCount(), 1);
        OnTaskComplete(tid);
        EXPECT_EQ(GetTaskStatus(tid), COMPLETE);
        EXPECT_EQ(GetReadyTaskCount(), 0);
    }
}

// Collecting wipes the progress, so one more watched ad makes the task ready again on the same
// day.
TEST_F(DailyTasksTest, TheVideoTaskStartsOverWhenCollected) {
    AddDailyAdWatchTime();
    EXPECT_EQ(GetTaskStatus(100), READY);
    OnTaskComplete(100);
    EXPECT_EQ(GetTaskStatus(100), NOT_COMPLETE);
    AddDailyAdWatchTime();
    EXPECT_EQ(GetTaskStatus(100), READY);
}

TEST_F(DailyTasksTest, OtherCountersFeedNoTaskAndABestOnlyRises) {
    SetDailyBestScoreOf1010(GAME_DEFAULT, 20000);
    AddDailyNumberGet(GAME_SHOOT_2048, 12);
    AddDailyPlayedTime(GAME_WATER_SORT);
    SetDailyBestScoreOf1010(GAME_1010, 900);
    SetDailyBestScoreOf1010(GAME_1010, 100);
    std::vector<int> progress;
    for (const int tid : GetAllTaskIDs()) {
        progress.push_back(GetTaskProgress(tid));
    }
    // Only the login and the 900 points count. The score of 20000 belongs to another game, tile 12
    // isn't 11, the play time went to a game that task 2 doesn't read, and the later 100 doesn't
    // lower the 900.
    EXPECT_EQ(progress, (std::vector{1, 0, 0, 0, 900, 0}));
    // An unknown id falls back to the first task.
    EXPECT_EQ(GetTaskInfo(42).tid, 1);
}

TEST_F(DailyTasksTest, ANewDayZeroesItsKeysAndLeavesTheOthers) {
    AddDailyPlayedTime(GAME_WATER_SORT);
    AddDailyNumberGet(GAME_DROP_2048, 9);
    // These two counters feed no task, so they keep their 1 although their keys share the daily
    // prefix.
    StoredValues expected{{"KEY_DAILY_PLAYTIME_WaterSort", 1}, {"KEY_DAILY_NUMBER_GET_9Drop_2048", 1}};
    for (const std::string key :
         {"BEST_GameDefault", "BEST_Block_1010", "NUMBER_GET_Tavrel", "NUMBER_GET_11ZANTH",
          "NUMBER_GET_11Shoot_2048", "PLAYTIME_GameDefault", "AD_WATCH", "TASK_DATA_1", "TASK_DATA_2",
          "TASK_DATA_3", "TASK_DATA_4", "TASK_DATA_5", "TASK_DATA_100"}) {
        store.SetInt("KEY_DAILY_" + key, 1);
        expected["KEY_DAILY_" + key] = 0;
    }
    ResetAllDailyTask();
    // Comparing the whole store also catches a reset that removes a key instead of writing 0, or
    // that touches another one.
    EXPECT_EQ(store.Values(), expected);
}

}  // namespace

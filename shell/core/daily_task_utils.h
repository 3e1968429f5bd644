#pragma once

#include <array>
#include <string>
#include <vector>

enum class DailyTaskType {
    LOGIN = 1,
    PLAY_ANYGAME = 2,
    HEX_GET_2048 = 3,
    SHOOT_GET_2048 = 4,
    BLOCKPUZZLE_GET_SCORE = 5,
    WATCH_VIDEO = 100,
};

enum class DailyTaskStatus {
    /// Collected today.
    COMPLETE = 1,
    /// Met, and waiting to be collected.
    READY = 2,
    NOT_COMPLETE = 3,
};

struct DailyTaskInfo {
    int tid = 0;
    DailyTaskType type{};
    int countNeed = 0;
    int rewardCount = 0;
};

/// The daily tasks, and the counters that the games feed for them.
namespace DailyTaskUtils {

inline constexpr std::array<DailyTaskInfo, 6> DAILY_QUESTS{{
    {1, DailyTaskType::LOGIN, 1, 25},
    {2, DailyTaskType::PLAY_ANYGAME, 3, 25},
    {3, DailyTaskType::HEX_GET_2048, 1, 50},
    {4, DailyTaskType::SHOOT_GET_2048, 2, 50},
    {5, DailyTaskType::BLOCKPUZZLE_GET_SCORE, 10000, 50},
    {100, DailyTaskType::WATCH_VIDEO, 1, 100},
}};

// Tasks

std::vector<int> GetAllTaskIDs();
/// The first row for an id that is not in the table.
DailyTaskInfo GetTaskInfo(int tid);
std::string GetTaskDesc(int tid);
/// May exceed the task's need.
int GetTaskProgress(int tid);
bool IsTaskComplete(int tid);
bool IsTaskReady(int tid);
DailyTaskStatus GetTaskStatus(int tid);
/// The number on the daily badges.
int GetReadyTaskCount();
/// Marks a task as collected; the caller pays the reward. The video task starts over instead.
void OnTaskComplete(int tid);
/// Begins a new day.
void ResetAllDailyTask();

// Counters

int GetDailyPlayedTime(const std::string& game);
void AddDailyPlayedTime(const std::string& game);
void ResetDailyPlayedTime(const std::string& game);

/// Tiles made of the value 2 to the `power`.
int GetDailyNumberGet(const std::string& game, int power);
void AddDailyNumberGet(const std::string& game, int power);
void ResetDailyNumberGet(const std::string& game, int power);

/// Special tiles made in the square game.
int GetDaily7Made();
void AddDaily7Made();
void ResetDaily7Made();

int GetDailyBestScore1010(const std::string& game);
/// Only raises it.
void SetDailyBestScoreOf1010(const std::string& game, int score);
void ResetDailyBestScore1010(const std::string& game);

/// Videos watched from the daily dialog since that task was last collected.
int GetDailyAdWatchTime();
void AddDailyAdWatchTime();
void ResetDailyAdWatchTime();

}  // namespace DailyTaskUtils

/*
 * Works out the state of the daily tasks from counters and flags in the key-value store. The Add
 * and Set functions raise the counters, GetTaskProgress picks the counter that belongs to a task's
 * type, and GetTaskStatus compares it with the task's need unless the task is already collected.
 * OnTaskComplete records the collection, and ResetAllDailyTask clears flags and counters for the
 * next day. The quest table supplies ids, types and needs, while the progress itself lives in the
 * store.
 */
#include "shell/core/daily_task_utils.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/host/key_value_store.h"
#include "shell/core/game_config.h"
#include "shell/core/stored_values.h"

namespace DailyTaskUtils {
namespace {

constexpr const char* KEY_DAILY_TASK_DATA = "KEY_DAILY_TASK_DATA_";
constexpr const char* KEY_DAILY_PLAYTIME = "KEY_DAILY_PLAYTIME_";
constexpr const char* KEY_DAILY_NUMBER_GET = "KEY_DAILY_NUMBER_GET_";
// Shares its prefix with the tile counters, but NumberKey puts a number right after that prefix,
// so the keys cannot clash.
constexpr const char* KEY_DAILY_7_MADE = "KEY_DAILY_NUMBER_GET_Tavrel";
constexpr const char* KEY_DAILY_BEST_1010 = "KEY_DAILY_BEST_";
constexpr const char* KEY_DAILY_ADWATCH = "KEY_DAILY_AD_WATCH";

// The exponent, since tile counters are keyed by power: 2 to the 11th is 2048.
constexpr int POWER_OF_2048 = 11;

std::string CollectedKey(int tid) {
    return KEY_DAILY_TASK_DATA + std::to_string(tid);
}

// Power first, then game: 11 and "ZANTH" give "KEY_DAILY_NUMBER_GET_11ZANTH". Changing the order
// would orphan the counts already stored.
std::string NumberKey(const std::string& game, int power) {
    return KEY_DAILY_NUMBER_GET + std::to_string(power) + game;
}

}  // namespace

std::vector<int> GetAllTaskIDs() {
    std::vector<int> ids(DAILY_QUESTS.size());
    std::ranges::transform(DAILY_QUESTS, ids.begin(), &DailyTaskInfo::tid);
    return ids;
}

// The fallback to the first row relies on the table not being empty.
DailyTaskInfo GetTaskInfo(int tid) {
    const auto* found = std::ranges::find(DAILY_QUESTS, tid, &DailyTaskInfo::tid);
    return found == DAILY_QUESTS.end() ? DAILY_QUESTS.front() : *found;
}

std::string GetTaskDesc(int tid) {
    const DailyTaskInfo task = GetTaskInfo(tid);
    switch (task.type) {
        case DailyTaskType::LOGIN:
            return "Login Today";
        case DailyTaskType::PLAY_ANYGAME:
            return fmt::format("Play Any Game × {} Times", task.countNeed);
        case DailyTaskType::HEX_GET_2048:
            return fmt::format("Merge {}× 2048 in [Zanth]", task.countNeed);
        case DailyTaskType::SHOOT_GET_2048:
            return fmt::format("Merge {}× 2048 in [Vadiv 2048]", task.countNeed);
        case DailyTaskType::BLOCKPUZZLE_GET_SCORE:
            return fmt::format("Get {} Points in [Block Puzzle]", task.countNeed);
        case DailyTaskType::WATCH_VIDEO:
            return "Watch a Video";
    }
    // Reached only by a type that has no case above; a new task type needs a case here and in
    // GetTaskProgress.
    return "";
}

int GetTaskProgress(int tid) {
    switch (GetTaskInfo(tid).type) {
        case DailyTaskType::LOGIN:
            // Needs no counter: the constant 1 meets the login task's need of 1.
            return 1;
        case DailyTaskType::PLAY_ANYGAME:
            // Plays are read under one shared id, so a play counts only if it was added under
            // GAME_DEFAULT, not under a game's own id.
            return GetDailyPlayedTime(GameConfig::GAME_DEFAULT);
        case DailyTaskType::HEX_GET_2048:
            return GetDailyNumberGet(GameConfig::GAME_ZANTH, POWER_OF_2048);
        case DailyTaskType::SHOOT_GET_2048:
            return GetDailyNumberGet(GameConfig::GAME_SHOOT_2048, POWER_OF_2048);
        case DailyTaskType::BLOCKPUZZLE_GET_SCORE:
            return GetDailyBestScore1010(GameConfig::GAME_1010);
        case DailyTaskType::WATCH_VIDEO:
            return GetDailyAdWatchTime();
    }
    return 0;
}

bool IsTaskComplete(int tid) {
    return Stored::ReadFlag(CollectedKey(tid));
}

bool IsTaskReady(int tid) {
    return GetTaskStatus(tid) == DailyTaskStatus::READY;
}

// The collected flag is checked first because the counter stays at or above the need after
// collection. For the shoot task, which needs 2, a count of 1 is NOT_COMPLETE and 3 is READY; once
// the flag is set, the same 3 gives COMPLETE.
DailyTaskStatus GetTaskStatus(int tid) {
    if (IsTaskComplete(tid)) return DailyTaskStatus::COMPLETE;
    const bool met = GetTaskProgress(tid) >= GetTaskInfo(tid).countNeed;
    return met ? DailyTaskStatus::READY : DailyTaskStatus::NOT_COMPLETE;
}

// The projection hands each row's id to IsTaskReady, so this reads the store for every task at
// each call.
int GetReadyTaskCount() {
    return static_cast<int>(std::ranges::count_if(DAILY_QUESTS, IsTaskReady, &DailyTaskInfo::tid));
}

void OnTaskComplete(int tid) {
    const bool repeats = GetTaskInfo(tid).type == DailyTaskType::WATCH_VIDEO;
    // The video task keeps its flag false and loses its count instead, which takes it from READY
    // back to NOT_COMPLETE, so it can be earned again the same day. Other tasks stay COMPLETE
    // until the daily reset.
    Stored::WriteFlag(CollectedKey(tid), !repeats);
    if (repeats) ResetDailyAdWatchTime();
}

// Counters are cleared by name, while the flags follow the table. A new task that reads a counter
// under another game or power needs its own reset here, or its progress carries over into the next
// day.
void ResetAllDailyTask() {
    ResetDailyBestScore1010(GameConfig::GAME_DEFAULT);
    ResetDaily7Made();
    ResetDailyPlayedTime(GameConfig::GAME_DEFAULT);
    ResetDailyAdWatchTime();
    ResetDailyNumberGet(GameConfig::GAME_ZANTH, POWER_OF_2048);
    ResetDailyNumberGet(GameConfig::GAME_SHOOT_2048, POWER_OF_2048);
    ResetDailyBestScore1010(GameConfig::GAME_1010);
    for (const DailyTaskInfo& task : DAILY_QUESTS) {
        Stored::WriteFlag(CollectedKey(task.tid), false);
    }
}

int GetDailyPlayedTime(const std::string& game) {
    return Stored::ReadCount(KEY_DAILY_PLAYTIME + game);
}

void AddDailyPlayedTime(const std::string& game) {
    Stored::Increment(KEY_DAILY_PLAYTIME + game);
}

void ResetDailyPlayedTime(const std::string& game) {
    Store().SetInt(KEY_DAILY_PLAYTIME + game, 0);
}

int GetDailyNumberGet(const std::string& game, int power) {
    return Stored::ReadCount(NumberKey(game, power));
}

void AddDailyNumberGet(const std::string& game, int power) {
    Stored::Increment(NumberKey(game, power));
}

void ResetDailyNumberGet(const std::string& game, int power) {
    Store().SetInt(NumberKey(game, power), 0);
}

int GetDaily7Made() {
    return Stored::ReadCount(KEY_DAILY_7_MADE);
}

void AddDaily7Made() {
    Stored::Increment(KEY_DAILY_7_MADE);
}

void ResetDaily7Made() {
    Store().SetInt(KEY_DAILY_7_MADE, 0);
}

int GetDailyBestScore1010(const std::string& game) {
    return Stored::ReadCount(KEY_DAILY_BEST_1010 + game);
}

void SetDailyBestScoreOf1010(const std::string& game, int score) {
    // An equal or lower score causes no write.
    if (score > GetDailyBestScore1010(game)) Store().SetInt(KEY_DAILY_BEST_1010 + game, score);
}

void ResetDailyBestScore1010(const std::string& game) {
    Store().SetInt(KEY_DAILY_BEST_1010 + game, 0);
}

int GetDailyAdWatchTime() {
    return Stored::ReadCount(KEY_DAILY_ADWATCH);
}

void AddDailyAdWatchTime() {
    Stored::Increment(KEY_DAILY_ADWATCH);
}

void ResetDailyAdWatchTime() {
    Store().SetInt(KEY_DAILY_ADWATCH, 0);
}

}  // namespace DailyTaskUtils

#include "shell/core/block_puzzle_data.h"

#include <algorithm>

#include "engine/core/app_state.h"
#include "engine/host/key_value_store.h"
#include "shell/core/stored_values.h"

namespace {

// The game id follows these.
constexpr const char* KEY_1010_BOARD = "KEY_1010_BOARD";
constexpr const char* KEY_1010_SHAPE = "KEY_1010_SHAPE";
constexpr const char* KEY_1010_SCORE = "KEY_1010_SCORE";
constexpr const char* KEY_1010_GAME_OVER = "KEY_1010_GAMEOVER";
constexpr const char* KEY_1010_AD_REVIVE_TIME = "KEY_1010_REVIVE_TIME";
constexpr const char* KEY_1010_STAR_REVIVE_TIME = "KEY_1010_STAR_REVIVE";

constexpr const char* KEY_1010_BEST = "KEY_1010_BEST";
constexpr const char* KEY_1010_UNLOCKED_SHAPES = "KEY_1010_UNLOCK_SHAPES";
constexpr const char* KEY_QUEST_NOTIFIED = "KEY_QUEST_NOTIFY";
constexpr const char* KEY_WATCH_VIDEO_TIME = "KEY_WATCH_AD_TIME";
constexpr const char* KEY_HAMMER_USE_TIME = "KEY_HAMMER_USE";
constexpr const char* KEY_PLAY_TIMES = "KEY_PLAY_TIMES";

constexpr std::size_t TRIPLE = 3;

struct LoadedValues {
    int bestScore = Stored::ReadCount(KEY_1010_BEST);
    std::vector<int> unlockedGroups = Stored::ReadList(KEY_1010_UNLOCKED_SHAPES, Stored::NOT_NEGATIVE);
    std::vector<int> notifiedQuestIDs = Stored::ReadList(KEY_QUEST_NOTIFIED, Stored::NOT_NEGATIVE);
};

struct RestoreFlag {
    bool restoreGame = false;
};

LoadedValues& Loaded() {
    return AppState<LoadedValues>();
}

}  // namespace

void BlockPuzzleData::LoadBlockPuzzleData() {
    Loaded();
}

bool& BlockPuzzleData::restoreGame() {
    return AppState<RestoreFlag>().restoreGame;
}

std::optional<std::vector<int>> BlockPuzzleData::GetBoardInfo(const std::string& game) {
    return Stored::TryReadList(KEY_1010_BOARD + game, TRIPLE);
}

void BlockPuzzleData::SaveBoardInfo(const std::string& game, const std::vector<int>& boardInfo) {
    Stored::WriteList(KEY_1010_BOARD + game, boardInfo);
}

std::optional<std::vector<int>> BlockPuzzleData::GetShapeInfo(const std::string& game) {
    return Stored::TryReadList(KEY_1010_SHAPE + game, TRIPLE);
}

void BlockPuzzleData::SaveShapeInfo(const std::string& game, const std::vector<int>& shapeInfo) {
    Stored::WriteList(KEY_1010_SHAPE + game, shapeInfo);
}

int BlockPuzzleData::GetCurrentScore(const std::string& game) {
    return Stored::ReadCount(KEY_1010_SCORE + game);
}

void BlockPuzzleData::SaveCurrentScore(const std::string& game, int score) {
    Store().SetInt(KEY_1010_SCORE + game, score);
}

bool BlockPuzzleData::GetGameOver(const std::string& game) {
    return Stored::ReadFlag(KEY_1010_GAME_OVER + game);
}

void BlockPuzzleData::SetGameOver(const std::string& game, bool isOver) {
    Stored::WriteFlag(KEY_1010_GAME_OVER + game, isOver);
}

int BlockPuzzleData::GetAdReviveTime(const std::string& game) {
    return Stored::ReadInt(KEY_1010_AD_REVIVE_TIME + game, 0, Stored::USES_IN_A_GAME);
}

void BlockPuzzleData::SetAdReviveTime(const std::string& game, int time) {
    Store().SetInt(KEY_1010_AD_REVIVE_TIME + game, time);
}

int BlockPuzzleData::GetStarReviveTime(const std::string& game) {
    return Stored::ReadInt(KEY_1010_STAR_REVIVE_TIME + game, 0, Stored::USES_IN_A_GAME);
}

void BlockPuzzleData::SetStarReviveTime(const std::string& game, int time) {
    Store().SetInt(KEY_1010_STAR_REVIVE_TIME + game, time);
}

void BlockPuzzleData::ClearRefreshTime(const std::string& game) {
    SetAdReviveTime(game, 0);
    SetStarReviveTime(game, 0);
}

int BlockPuzzleData::GetBestScore(const std::string& /*game*/) {
    return Loaded().bestScore;
}

void BlockPuzzleData::SetBestScore(const std::string& /*game*/, int score) {
    if (score <= Loaded().bestScore) return;
    Loaded().bestScore = score;
    Store().SetInt(KEY_1010_BEST, score);
}

void BlockPuzzleData::UnlockShape(int gid) {
    Stored::AppendIfAbsent(KEY_1010_UNLOCKED_SHAPES, Loaded().unlockedGroups, gid);
}

bool BlockPuzzleData::IsShapeCollected(int gid) {
    return std::ranges::count(Loaded().unlockedGroups, gid) > 0;
}

const std::vector<int>& BlockPuzzleData::GetUnlockedShapes() {
    return Loaded().unlockedGroups;
}

void BlockPuzzleData::TestClearAllUnlock() {
    Stored::WriteList(KEY_1010_UNLOCKED_SHAPES, {});
}

bool BlockPuzzleData::IsQuestNotified(int gid) {
    return std::ranges::count(Loaded().notifiedQuestIDs, gid) > 0;
}

void BlockPuzzleData::OnQuestNotified(int gid) {
    Stored::AppendIfAbsent(KEY_QUEST_NOTIFIED, Loaded().notifiedQuestIDs, gid);
}

int BlockPuzzleData::GetWatchVideoCount() {
    return Stored::ReadCount(KEY_WATCH_VIDEO_TIME);
}

void BlockPuzzleData::AddWatchVideoCount() {
    Stored::Increment(KEY_WATCH_VIDEO_TIME);
}

int BlockPuzzleData::GetHammerUseCount() {
    return Stored::ReadCount(KEY_HAMMER_USE_TIME);
}

void BlockPuzzleData::AddHammerUseTime() {
    Stored::Increment(KEY_HAMMER_USE_TIME);
}

int BlockPuzzleData::GetPlayTimes() {
    return Stored::ReadCount(KEY_PLAY_TIMES);
}

void BlockPuzzleData::AddPlayTimes() {
    Stored::Increment(KEY_PLAY_TIMES);
}

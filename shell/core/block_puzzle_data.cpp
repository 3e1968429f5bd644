/*
 * Gives the block puzzle static access to its stored data, which falls into three kinds. The saved
 * game is reached through a short-lived StoredGame made for the given game name. The best score,
 * the collection and the notified quests are read once into a shared LoadedValues, and changes go
 * through that copy. The usage counters are not cached but read from the store at each call.
 */
#include "shell/core/block_puzzle_data.h"

#include <algorithm>

#include "engine/core/app_state.h"
#include "shell/core/best_score.h"
#include "shell/core/stored_game.h"
#include "shell/core/stored_values.h"

namespace {

constexpr const char* KEY_1010_BEST = "KEY_1010_BEST";
constexpr const char* KEY_1010_UNLOCKED_SHAPES = "KEY_1010_UNLOCK_SHAPES";
constexpr const char* KEY_QUEST_NOTIFIED = "KEY_QUEST_NOTIFY";
constexpr const char* KEY_WATCH_VIDEO_TIME = "KEY_WATCH_AD_TIME";
constexpr const char* KEY_HAMMER_USE_TIME = "KEY_HAMMER_USE";
constexpr const char* KEY_PLAY_TIMES = "KEY_PLAY_TIMES";

/// The shapes on offer take the place of the pieces to come; the revives are the hammers.
constexpr StoredGameKeys KEY_1010_GAME{"KEY_1010_SCORE",    "KEY_1010_BOARD",       "KEY_1010_SHAPE",
                                       "KEY_1010_GAMEOVER", "KEY_1010_REVIVE_TIME", "KEY_1010_STAR_REVIVE"};

// Slot, shape id and colour. Three shapes on offer make 9 numbers; a list of 8 is not whole
// triples and reads as nothing.
constexpr std::size_t NUMBERS_PER_SHAPE = 3;

StoredGame SavedGame(const std::string& game) {
    return {KEY_1010_GAME, game};
}

struct LoadedValues {
    // Runs after the members below are initialised, so bestScore already has its key. Because of
    // this load, GetBestScore does not return the -1 of an unloaded best.
    LoadedValues() { bestScore.Load(); }

    BestScore bestScore{KEY_1010_BEST};
    std::vector<int> unlockedGroups = Stored::ReadList(KEY_1010_UNLOCKED_SHAPES, Stored::NOT_NEGATIVE);
    std::vector<int> notifiedQuestIDs = Stored::ReadList(KEY_QUEST_NOTIFIED, Stored::NOT_NEGATIVE);
};

// Held only in memory and never written to the store, so a new launch starts from false.
struct RestoreFlag {
    bool restoreGame = false;
};

LoadedValues& Loaded() {
    return AppState<LoadedValues>();
}

}  // namespace

void BlockPuzzleData::LoadBlockPuzzleData() {
    // Called for its effect alone: asking for the shared values makes sure that they have been
    // read.
    Loaded();
}

bool& BlockPuzzleData::restoreGame() {
    // Returns a reference, so callers both read the flag and assign to it through this one method.
    return AppState<RestoreFlag>().restoreGame;
}

std::optional<std::vector<int>> BlockPuzzleData::GetBoardInfo(const std::string& game) {
    return SavedGame(game).GetBoardInfo();
}

void BlockPuzzleData::SaveBoardInfo(const std::string& game, const std::vector<int>& boardInfo) {
    SavedGame(game).SaveBoardInfo(boardInfo);
}

std::optional<std::vector<int>> BlockPuzzleData::GetShapeInfo(const std::string& game) {
    // The shapes on offer use the saved game's list of next pieces, so reader and writer must
    // agree on the order within a triple.
    return SavedGame(game).GetNextList(NUMBERS_PER_SHAPE);
}

void BlockPuzzleData::SaveShapeInfo(const std::string& game, const std::vector<int>& shapeInfo) {
    SavedGame(game).SaveNextList(shapeInfo);
}

int BlockPuzzleData::GetCurrentScore(const std::string& game) {
    return SavedGame(game).GetCurrentScore();
}

void BlockPuzzleData::SaveCurrentScore(const std::string& game, int score) {
    SavedGame(game).SetCurrentScore(score);
}

bool BlockPuzzleData::GetGameOver(const std::string& game) {
    return SavedGame(game).IsGameOver();
}

void BlockPuzzleData::SetGameOver(const std::string& game, bool isOver) {
    SavedGame(game).SetGameOver(isOver);
}

int BlockPuzzleData::GetAdReviveTime(const std::string& game) {
    // In this game the revive counts stand for hammers, and they belong to the saved game named by
    // the caller.
    return SavedGame(game).GetReviveTimeAd();
}

void BlockPuzzleData::SetAdReviveTime(const std::string& game, int time) {
    SavedGame(game).SetReviveTimeAd(time);
}

int BlockPuzzleData::GetStarReviveTime(const std::string& game) {
    return SavedGame(game).GetReviveTimeCoin();
}

void BlockPuzzleData::SetStarReviveTime(const std::string& game, int time) {
    SavedGame(game).SetReviveTimeCoin(time);
}

void BlockPuzzleData::ClearRefreshTime(const std::string& game) {
    // Two separate counts are kept, one for videos and one for coins, and a fresh start needs both
    // at zero.
    SetAdReviveTime(game, 0);
    SetStarReviveTime(game, 0);
}

int BlockPuzzleData::GetBestScore(const std::string& /*game*/) {
    return Loaded().bestScore.Get();
}

void BlockPuzzleData::SetBestScore(const std::string& /*game*/, int score) {
    // Raise ignores a score that is not higher, so callers may pass every final score without
    // comparing first.
    Loaded().bestScore.Raise(score);
}

void BlockPuzzleData::UnlockShape(int gid) {
    // Takes the live list along with its key, so that IsShapeCollected knows the group in this
    // session too. A group already present is not added twice.
    Stored::AppendIfAbsent(KEY_1010_UNLOCKED_SHAPES, Loaded().unlockedGroups, gid);
}

bool BlockPuzzleData::IsShapeCollected(int gid) {
    // A linear search, since the list is in order of collection and not sorted.
    return std::ranges::count(Loaded().unlockedGroups, gid) > 0;
}

const std::vector<int>& BlockPuzzleData::GetUnlockedShapes() {
    return Loaded().unlockedGroups;
}

void BlockPuzzleData::TestClearAllUnlock() {
    // Leaves the list in memory as it is, so IsShapeCollected keeps its answers for the rest of
    // this launch.
    Stored::WriteList(KEY_1010_UNLOCKED_SHAPES, {});
}

bool BlockPuzzleData::IsQuestNotified(int gid) {
    return std::ranges::count(Loaded().notifiedQuestIDs, gid) > 0;
}

void BlockPuzzleData::OnQuestNotified(int gid) {
    // Kept apart from the unlocked groups, so that collecting a shape and having announced its
    // quest stay independent.
    Stored::AppendIfAbsent(KEY_QUEST_NOTIFIED, Loaded().notifiedQuestIDs, gid);
}

int BlockPuzzleData::GetWatchVideoCount() {
    return Stored::ReadCount(KEY_WATCH_VIDEO_TIME);
}

void BlockPuzzleData::AddWatchVideoCount() {
    Stored::Increment(KEY_WATCH_VIDEO_TIME);
}

int BlockPuzzleData::GetHammerUseCount() {
    // The usage counters take no game name: they run on across games, and ClearRefreshTime does
    // not touch them.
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

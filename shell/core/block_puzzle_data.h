#pragma once

#include <optional>
#include <string>
#include <vector>

/// The block puzzle's share of `UserData`: its saved game, best score, collection and quest counters.
class BlockPuzzleData {
public:
    /// Whether the next start continues the saved game. False at launch.
    static bool& restoreGame();

    // The saved game. The lists read as nothing when they are not whole triples of integers.

    /// Row, column and colour of each block.
    static std::optional<std::vector<int>> GetBoardInfo(const std::string& game);
    static void SaveBoardInfo(const std::string& game, const std::vector<int>& boardInfo);
    static void ClearBoardInfo(const std::string& game) { SaveBoardInfo(game, {}); }
    /// Slot, shape id and colour of each shape on offer.
    static std::optional<std::vector<int>> GetShapeInfo(const std::string& game);
    static void SaveShapeInfo(const std::string& game, const std::vector<int>& shapeInfo);
    static void ClearShapeInfo(const std::string& game) { SaveShapeInfo(game, {}); }

    static int GetCurrentScore(const std::string& game);
    static void SaveCurrentScore(const std::string& game, int score);
    static bool GetGameOver(const std::string& game);
    static void SetGameOver(const std::string& game, bool isOver);

    /// Hammers paid for with a video.
    static int GetAdReviveTime(const std::string& game);
    static void SetAdReviveTime(const std::string& game, int time);
    /// Hammers paid for with coins.
    static int GetStarReviveTime(const std::string& game);
    static void SetStarReviveTime(const std::string& game, int time);
    /// Zeroes both.
    static void ClearRefreshTime(const std::string& game);

    // The best score. There is only one, whatever `game` says, and it only rises.

    static int GetBestScore(const std::string& game = "");
    static void SetBestScore(const std::string& game, int score);

    // The shape collection and its quests

    static void UnlockShape(int gid);
    static bool IsShapeCollected(int gid);
    /// The live list, in the order of collection.
    static const std::vector<int>& GetUnlockedShapes();
    /// Empties the stored collection, with effect from the next launch.
    static void TestClearAllUnlock();
    static bool IsQuestNotified(int gid);
    static void OnQuestNotified(int gid);

    static int GetWatchVideoCount();
    static void AddWatchVideoCount();
    static int GetHammerUseCount();
    static void AddHammerUseTime();
    static int GetPlayTimes();
    static void AddPlayTimes();

protected:
    static void LoadBlockPuzzleData();
};

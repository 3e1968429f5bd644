#pragma once

#include <optional>
#include <string>
#include <vector>

/// What the two merge games and the two number games all store, under keys that end in the game's
/// id. Every change is stored at once.
class GameData {
public:
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;
    virtual ~GameData() = default;

    const std::string& GameId() const { return gameId; }

    /// Loads the values that are kept in memory, once in a launch.
    void InitUserData();

    /// -1 until the data is loaded.
    int GetBestScore() const { return bestScore; }
    /// Only raises it.
    void SetBestScore(int score);

    bool IsGuideComplete() const;
    void SetGuideComplete(bool complete);
    int GetPlayTimes() const;
    void AddPlayTimes();
    int GetCompleteTime() const;
    void AddCompleteTime();

    // The saved game

    /// May be as high as the largest `int`.
    int GetCurrentScore() const;
    void SetCurrentScore(int score);
    /// Row, column and power of each tile; nothing when the text is not whole triples of integers.
    /// Whether those cells and powers can exist is for the game to check.
    std::optional<std::vector<int>> GetBoardInfo() const;
    void SaveBoardInfo(const std::vector<int>& boardInfo);
    int GetReviveTimeAd() const;
    void SetReviveTimeAd(int time);
    int GetReviveTimeCoin() const;
    void SetReviveTimeCoin(int time);
    bool IsGameOver() const;
    void SetGameOver(bool over);

    /// Forgets the saved game, and nothing else.
    virtual void ClearGameData();

protected:
    explicit GameData(std::string gameId);

    /// Loads what a game keeps in memory besides its best score.
    virtual void LoadOwnValues() {}

    std::string Key(const char* prefix) const { return prefix + gameId; }
    /// Where the pieces to come are kept; each kind of game has its own form for them.
    std::string NextInfoKey() const;

private:
    std::string gameId;
    int bestScore = -1;
    bool dataInited = false;
};

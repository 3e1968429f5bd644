#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

/// Where a saved game lies: each key is one of these prefixes followed by the game's id.
struct StoredGameKeys {
    const char* score;
    const char* board;
    /// The pieces still to be placed, in a form that each kind of game chooses.
    const char* nextInfo;
    const char* gameOver;
    const char* adRevive;
    const char* coinRevive;
};

/// One game's saved game in the store. Each change is stored at once, and each value is checked as it
/// is read; one that cannot be used reads as its default, or as nothing for a list.
class StoredGame {
public:
    StoredGame(const StoredGameKeys& keys, std::string gameId);

    const std::string& GameId() const { return gameId; }

    /// May be as high as the largest `int`.
    int GetCurrentScore() const;
    void SetCurrentScore(int score);
    /// Three integers for each piece on the board, its row and column first; nothing when the text is not
    /// whole triples of integers. Whether those cells and values can exist is for the game to check.
    std::optional<std::vector<int>> GetBoardInfo() const;
    void SaveBoardInfo(const std::vector<int>& boardInfo);
    /// For a game that keeps the pieces to come as integers, `groupSize` to a piece; nothing when the text is
    /// not whole groups of integers.
    std::optional<std::vector<int>> GetNextList(std::size_t groupSize) const;
    void SaveNextList(const std::vector<int>& nextInfo);
    /// Revives, or the like, paid for with a video and with coins. Small enough to be summed or priced.
    int GetReviveTimeAd() const;
    void SetReviveTimeAd(int time);
    int GetReviveTimeCoin() const;
    void SetReviveTimeCoin(int time);
    /// A game that has ended must not be continued.
    bool IsGameOver() const;
    void SetGameOver(bool over);

protected:
    std::string Key(const char* prefix) const { return prefix + gameId; }
    std::string NextInfoKey() const { return Key(keys.nextInfo); }

private:
    StoredGameKeys keys;
    std::string gameId;
};

#pragma once

#include <string>

#include "shell/core/best_score.h"
#include "shell/core/stored_game.h"

/// What the two merge games and the two number games all store, under keys that end in the game's
/// id. Every change is stored at once.
class GameData : protected StoredGame {
public:
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;
    virtual ~GameData() = default;

    using StoredGame::GameId;

    /// Loads the values that are kept in memory, once in a launch.
    void InitUserData();

    /// -1 until the data is loaded.
    int GetBestScore() const { return bestScore.Get(); }
    /// Only raises it.
    void SetBestScore(int score);

    bool IsGuideComplete() const;
    void SetGuideComplete(bool complete);
    int GetPlayTimes() const;
    void AddPlayTimes();
    int GetCompleteTime() const;
    void AddCompleteTime();

    // The saved game, as `StoredGame` keeps it. The pieces to come are the kind of game's own.

    using StoredGame::GetBoardInfo;
    using StoredGame::GetCurrentScore;
    using StoredGame::GetReviveTimeAd;
    using StoredGame::GetReviveTimeCoin;
    using StoredGame::IsGameOver;
    using StoredGame::SaveBoardInfo;
    using StoredGame::SetCurrentScore;
    using StoredGame::SetGameOver;
    using StoredGame::SetReviveTimeAd;
    using StoredGame::SetReviveTimeCoin;

    /// Forgets the saved game, and nothing else.
    virtual void ClearGameData();

protected:
    explicit GameData(std::string gameId);

    /// Loads what a game keeps in memory besides its best score.
    virtual void LoadOwnValues() {}

private:
    BestScore bestScore;
    bool dataInited = false;
};

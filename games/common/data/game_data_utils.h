/*
 * Lets code reach a game's data through the type alone, without passing an object around. Each
 * call fetches the one `T` from `AppState` and forwards to it, so this class has no state, and all
 * callers see the same values.
 */
#pragma once

#include "engine/core/app_state.h"
#include "games/common/data/game_data.h"

/// The static face of the running app's one `T`, a kind of `GameData`, where the contracts are.
template <class T>
class GameDataUtils {
public:
    /// For code that serves more than one game.
    static T& Data() { return AppState<T>(); }

    // Must run before `GetBestScore` can give the stored value.
    static void InitUserData() { Data().InitUserData(); }
    static int GetBestScore() { return Data().GetBestScore(); }
    // Loads the data itself if that has not happened yet.
    static void SetBestScore(int score) { Data().SetBestScore(score); }
    static bool IsGuideComplete() { return Data().IsGuideComplete(); }
    static void SetGuideComplete(bool complete) { Data().SetGuideComplete(complete); }
    static int GetPlayTimes() { return Data().GetPlayTimes(); }
    static void AddPlayTimes() { Data().AddPlayTimes(); }
    static int GetCompleteTime() { return Data().GetCompleteTime(); }
    static void AddCompleteTime() { Data().AddCompleteTime(); }

    // From here on, the calls concern the game in progress, which `ClearGameData` resets; those
    // above outlast it.
    static int GetCurrentScore() { return Data().GetCurrentScore(); }
    static void SetCurrentScore(int score) { Data().SetCurrentScore(score); }
    static std::optional<std::vector<int>> GetBoardInfo() { return Data().GetBoardInfo(); }
    static void SaveBoardInfo(const std::vector<int>& boardInfo) { Data().SaveBoardInfo(boardInfo); }
    static int GetReviveTimeAd() { return Data().GetReviveTimeAd(); }
    static void SetReviveTimeAd(int time) { Data().SetReviveTimeAd(time); }
    static int GetReviveTimeCoin() { return Data().GetReviveTimeCoin(); }
    static void SetReviveTimeCoin(int time) { Data().SetReviveTimeCoin(time); }
    static bool IsGameOver() { return Data().IsGameOver(); }
    static void SetGameOver(bool over) { Data().SetGameOver(over); }
    // Virtual in `GameData`, so a game that also stores other things can clear them through this
    // same call.
    static void ClearGameData() { Data().ClearGameData(); }
};

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/core/block_puzzle_data.h"
#include "shell/core/brick_progress.h"

/// The player data that the whole app shares. Every change is stored at once. What belongs to a
/// single game lies in the base classes, and is reached as `UserData::...` too.
class UserData : public BlockPuzzleData, public BrickProgress {
public:
    /// Loads the values that are kept in memory, once in a launch.
    static void InitUserData();

    // The scene flow's flags; never stored

    /// No hub has started yet.
    static bool& appOpen();
    static bool& loginCalled();
    /// Whether the latest pass through the loading scene began a new day.
    static bool& firstLoginToday();

    // Days

    /// Records today. On a UTC day not seen before, it resets the daily tasks and returns true.
    static bool LoginToday();
    static int GetTotalLoginDays();

    // Coins

    static int GetCoinAmount();
    /// Returns the new balance, which stays between 0 and the largest `int`.
    static int AddCoin(int add);
    /// False, with nothing changed, when the balance is too low.
    static bool UseCoin(int useAmount);

    // Switches

    static bool IsSoundEnable();
    static void SetSoundEnable(bool b);
    static bool IsMusicEnable();
    static void SetMusicEnable(bool b);
    static bool IsVibrateEnable();
    static void SetVibrateEnable(bool b);

    // The rate prompt

    static int GetGameOpenTime();
    static void OnGameOpen();
    static bool IsVoted();
    static void SetVoted(bool v);
    static int GetGameCompleteTime(const std::string& game);
    static void OnGameComplete(const std::string& game);
    /// The app hands in, at start-up, how to count the finished games of the two number games.
    static void ConnectCompleteCounts(std::vector<std::function<int()>> counts);
    /// True on certain launches, for a player who has finished a few games and has not yet voted.
    static bool ShouldShowVoteOnLaunch();
};

#pragma once

#include <cstdint>

/// The ball-and-brick game's share of `UserData`: level ratings, the ball bonus and daily rewards.
class BrickProgress {
public:
    static constexpr int DEFAULT_BALL = 2;
    static constexpr int LAST_BRICK_LEVEL = 180;

    // The ball bonus

    /// A `GameUtils` time stamp in seconds.
    static std::int64_t GetAddBallBuffEndTime();
    /// Runs the bonus for half an hour from now.
    static void SetAddBallBuff();
    static bool HasAddBallBuff();
    static int GetShowBuffDialog();
    static void SetShowBuffDialog(int playTimes);

    // Daily rewards

    static int GetDailyRewardDays();
    /// Takes one more reward, unless those taken outnumber the login days. Returns how many are taken.
    static int OnGetDailyReward();

    // Levels

    /// 0 for a level without a rating.
    static int GetLevelRating(int lv);
    /// A rating only rises. A level below 1 and a negative rating are ignored.
    static void SetLevelRating(int lv, int rt);
    static int GetCompletedLevelCount();
    static int GetTotalStars();
    /// The level after the highest with a rating above 0; the last level has none after it.
    static int GetCurrentLevel();

    /// The chosen level, or the current one when none is chosen.
    static int GetPlayingLevel();
    static void SetPlayingLevel(int level);
    static int GetEditingLevel();
    static void SetEditingLevel(int level);

    static bool ShouldShowAdAfterGame(int level);
};

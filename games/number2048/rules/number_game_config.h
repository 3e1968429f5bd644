#pragma once

/// The prices and rewards that are the same in Vadiv 2048 and Drop 2048.
struct NumberGameConfig {
    static constexpr int COL_COUNT = 5;

    static constexpr int MOST_REVIVES = 4;
    static constexpr int PRICE_SHOW_NEXT = 75;

    /// The lowest power that earns a score bonus, its coins, and the coins for each power above it.
    static constexpr int SCORE_REWARD_POWER = 9;
    static constexpr int SCORE_REWARD_BASE = 80;
    static constexpr int SCORE_REWARD_STEP = 40;
};

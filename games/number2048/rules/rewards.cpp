/*
 * Works out the coins that a high block or a finished game earns, and the powers that the
 * statistics put on show. `EarnsScoreBonus` tells whether a turn qualifies and `ScoreBonusFor` how
 * much it pays. Both lists read only the keys of the `CountMap`, not its counts.
 */
#include "games/number2048/rules/rewards.h"

#include <algorithm>
#include <functional>

#include "games/number2048/rules/number_game_config.h"

namespace NumberRewards {

using Config = NumberGameConfig;

bool EarnsScoreBonus(int before, int after) {
    return after >= Config::SCORE_REWARD_POWER && after > before;
}

ScoreBonus ScoreBonusFor(int power) {
    constexpr int VIDEO_FACTOR = 5;
    const int steps = std::max(power - Config::SCORE_REWARD_POWER, 0);
    // Power 11 lies two steps above 9, so it pays 80 + 2 * 40 = 160 with the video and a fifth of
    // that, 32, without.
    const int bonus = Config::SCORE_REWARD_BASE + Config::SCORE_REWARD_STEP * steps;
    return {.plain = bonus / VIDEO_FACTOR, .withVideo = bonus};
}

int GetCoinBonus(int score) {
    constexpr int LEAST_COINS = 10;
    constexpr int MOST_COINS = 100;
    constexpr int POINTS_PER_COIN = 256;
    // A score of 1 already gives 10 coins, 2560 gives 20, and from 23040 on the limit of 100
    // holds.
    return score == 0 ? 0 : std::min(MOST_COINS, score / POINTS_PER_COIN + LEAST_COINS);
}

std::vector<int> BestPowers(const CountMap& stats) {
    constexpr std::size_t SHOWN = 3;
    std::vector<int> powers;
    for (const auto& [power, count] : stats.Entries()) {
        powers.push_back(power);
    }
    std::ranges::sort(powers, std::greater{});
    // With fewer than three powers, a plain `resize` to three would pad the list with zeros.
    powers.resize(std::min(powers.size(), SHOWN));
    return powers;
}

std::vector<int> CollectionPowers(const CountMap& stats) {
    constexpr int LOWEST_MERGED_POWER = 2;
    constexpr int LOWEST_TOP_POWER = 11;
    constexpr int POWERS_AHEAD = 2;

    int top = LOWEST_TOP_POWER;
    for (const auto& [power, count] : stats.Entries()) {
        // A best power of 10 raises the top to 12, while 9 or less leaves it at 11.
        top = std::max(top, power + POWERS_AHEAD);
    }
    std::vector<int> powers;
    for (int power = top; power >= LOWEST_MERGED_POWER; --power) {
        powers.push_back(power);
    }
    return powers;
}

}  // namespace NumberRewards

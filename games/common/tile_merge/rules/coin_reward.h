#pragma once

#include <algorithm>

namespace TileMerge {

/// The coins for a finished game. One that has not earned a single coin gets a consolation.
constexpr int CoinsForScore(int score) {
    constexpr int POINTS_PER_COIN = 40;
    constexpr int CONSOLATION = 5;
    constexpr int MOST_COINS = 100;
    const int earned = score / POINTS_PER_COIN;
    return earned == 0 ? CONSOLATION : std::min(earned, MOST_COINS);
}

}  // namespace TileMerge

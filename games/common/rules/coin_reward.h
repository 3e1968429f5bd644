#pragma once

#include <algorithm>

/// The coins for a finished game. One that has not earned a single coin gets a consolation.
constexpr int CoinsForScore(int score, int pointsPerCoin) {
    constexpr int CONSOLATION = 5;
    constexpr int MOST_COINS = 100;
    const int earned = score / pointsPerCoin;
    return earned == 0 ? CONSOLATION : std::min(earned, MOST_COINS);
}

/*
 * Hands the score to the shared coin rule, at 40 points per coin.
 */
#pragma once

#include "games/common/rules/coin_reward.h"

namespace TileMerge {

constexpr int GameOverCoins(int score) {
    constexpr int POINTS_PER_COIN = 40;
    return CoinsForScore(score, POINTS_PER_COIN);
}

}  // namespace TileMerge

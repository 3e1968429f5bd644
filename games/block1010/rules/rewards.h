#pragma once

#include "games/block1010/rules/utils1010.h"
#include "games/common/rules/coin_reward.h"

/// What the block puzzle charges and pays, in coins.
namespace Rewards1010 {

constexpr int HammerPrice(int hammersUsed) {
    return Utils1010::HAMMER_PRICE_BASE + Utils1010::HAMMER_PRICE_STEP * (hammersUsed + 1);
}

/// The highest score with a bonus that `score` has reached; 0 before the first.
constexpr int BonusMilestone(int score) {
    return score / Utils1010::SCORE_BONUS * Utils1010::SCORE_BONUS;
}

constexpr int ScoreBonusCoins(int score) {
    return Utils1010::SCORE_BONUS_COIN_BASE +
           (score / Utils1010::SCORE_BONUS - 1) * Utils1010::SCORE_BONUS_COIN_STEP;
}

constexpr int GameOverCoins(int score) {
    constexpr int POINTS_PER_COIN = 100;
    return CoinsForScore(score, POINTS_PER_COIN);
}

}  // namespace Rewards1010

#pragma once

#include <vector>

#include "shell/core/count_map.h"

/// What the two number games charge and pay, and which blocks they show off.
namespace NumberRewards {

struct ScoreBonus {
    int plain;
    int withVideo;

    bool operator==(const ScoreBonus&) const = default;
};

/// Whether a turn that took the board's highest power from `before` to `after` earns a score bonus.
bool EarnsScoreBonus(int before, int after);
ScoreBonus ScoreBonusFor(int power);
/// The coins for a finished game.
int GetCoinBonus(int score);

/// The three highest powers that merges have made, highest first.
std::vector<int> BestPowers(const CountMap& stats);
/// The powers in a collection, highest first: from 2048, or from two beyond the best so far, to 4.
std::vector<int> CollectionPowers(const CountMap& stats);

}  // namespace NumberRewards

#pragma once

namespace GameZanth {

/// Far beyond anyone's play, and low enough for sums and products of levels to fit an `int`.
inline constexpr int HIGHEST_LEVEL = 1'000'000;

/// The experience that it takes to rise to `level` from the level below. Always above 0.
int ExpNeedFor(int level);

struct Experience {
    int level = 1;
    /// Gathered inside the level.
    int exp = 0;

    bool operator==(const Experience&) const = default;
};

/// Spends experience on levels until what is left is short of the next one.
Experience SettleLevels(Experience experience);

}  // namespace GameZanth

#include "games/zanth/rules/experience.h"

#include <algorithm>
#include <array>

namespace GameZanth {
namespace {

constexpr int FIRST_FIXED_LEVEL = 2;
constexpr std::array FIXED_NEEDS{75, 82, 90, 97};

/// A level of the band needs `base` and `NEED_PER_LEVEL` for each level.
struct Band {
    int lastLevel;
    int base;
};
constexpr std::array<Band, 4> BANDS{{{20, 97}, {40, 105}, {80, 112}, {100, 120}}};
constexpr int NEED_PER_LEVEL = 2;
constexpr float BASE_PER_LEVEL_BEYOND_BANDS = 1.5F;

int BaseNeed(int level) {
    for (const Band& band : BANDS) {
        if (level <= band.lastLevel) return band.base;
    }
    return static_cast<int>(static_cast<float>(level) * BASE_PER_LEVEL_BEYOND_BANDS);
}

}  // namespace

int ExpNeedFor(int level) {
    level = std::clamp(level, 0, HIGHEST_LEVEL + 1);
    const auto fixedIndex = static_cast<std::size_t>(level - FIRST_FIXED_LEVEL);
    if (level >= FIRST_FIXED_LEVEL && fixedIndex < FIXED_NEEDS.size()) return FIXED_NEEDS[fixedIndex];
    return BaseNeed(level) + NEED_PER_LEVEL * level;
}

Experience SettleLevels(Experience experience) {
    auto& [level, exp] = experience;
    // The needs grow with the level, so even the largest experience is spent within 40,000 rounds.
    while (level < HIGHEST_LEVEL && exp >= ExpNeedFor(level + 1)) {
        exp -= ExpNeedFor(++level);
    }
    if (level == HIGHEST_LEVEL) exp = std::min(exp, ExpNeedFor(level + 1) - 1);
    return experience;
}

}  // namespace GameZanth

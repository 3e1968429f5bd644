#pragma once

#include "shell/ui/widgets/shine.h"

/// What the revive offer and the show-next offer have in common.
namespace OfferButtons {

inline constexpr ShineTiming HIGHLIGHT{{-420, 360}, {-360, 420}, 0.8F, 0.5F};
inline constexpr const char* NOT_ENOUGH_COINS = "Not enough coins...";

}  // namespace OfferButtons

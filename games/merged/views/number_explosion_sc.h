/*
 * Plays the shared ring burst with this board's art and three rings of equal width and height:
 * 200, 350 and 500.
 */
#pragma once

#include <array>

#include "games/common/tile_merge/views/ring_burst.h"
#include "games/merged/views/merged_art.h"

namespace GameMerged {

class NumberExplosionSc final : public TileMerge::RingBurst {
public:
    explicit NumberExplosionSc(const Placement& placement)
        : RingBurst(placement, Explosion(MERGED_ART, RINGS)) {}

private:
    static constexpr std::array<Vec2, 3> RINGS{{{200, 200}, {350, 350}, {500, 500}}};
};

}  // namespace GameMerged

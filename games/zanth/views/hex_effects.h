#pragma once

#include "games/common/tile_merge/views/ring_burst.h"

namespace GameZanth {

/// One ring and a few sparks, where a tile has gone up or has been knocked out.
class HexMergeEffectSc final : public TileMerge::RingBurst {
public:
    HexMergeEffectSc(const Placement& placement, Rgba tileColor);
};

class HexExplosionSc final : public TileMerge::RingBurst {
public:
    explicit HexExplosionSc(const Placement& placement);
};

}  // namespace GameZanth

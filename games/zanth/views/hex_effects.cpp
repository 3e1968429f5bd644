/*
 * Sets up two ring bursts for the shared effect: a merge burst tinted by the tile, and an
 * explosion with fixed rings.
 */
#include "games/zanth/views/hex_effects.h"

#include <array>

#include "games/zanth/views/hex_art.h"
#include "shell/ui/widgets/effects.h"

namespace GameZanth {
namespace {

constexpr float SPARK_REACH = 240;
constexpr std::array<Vec2, 1> MERGE_RING{{{300, 330}}};
// Each ring is 1.1 times as high as it is wide, as in 150 by 165, and so is the merge ring.
constexpr std::array<Vec2, 3> EXPLOSION_RINGS{{{150, 165}, {267.3F, 294.03F}, {396, 435.6F}}};

}  // namespace

// Ring and sparks share one lightened tint of the tile.
HexMergeEffectSc::HexMergeEffectSc(const Placement& placement, Rgba tileColor)
    : RingBurst(placement, {.art = HEX_ART,
                            .ringSizes = MERGE_RING,
                            .ringColor = tileColor.Lighter(0.35F),
                            .particles = Effects::Sparkles(tileColor.Lighter(0.35F), SPARK_REACH),
                            .seconds = 0.4F}) {}

HexExplosionSc::HexExplosionSc(const Placement& placement)
    : RingBurst(placement, Explosion(HEX_ART, EXPLOSION_RINGS)) {}

}  // namespace GameZanth

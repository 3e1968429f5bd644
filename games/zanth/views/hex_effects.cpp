#include "games/zanth/views/hex_effects.h"

#include <array>

#include "games/zanth/views/hex_art.h"

namespace GameZanth {
namespace {

constexpr std::array<Vec2, 1> MERGE_RING{{{300, 330}}};
constexpr std::array<Vec2, 3> EXPLOSION_RINGS{{{150, 165}, {267.3F, 294.03F}, {396, 435.6F}}};

}  // namespace

HexMergeEffectSc::HexMergeEffectSc(const Placement& placement, Rgba tileColor)
    : RingBurst(placement, {.art = HEX_ART,
                            .ringSizes = MERGE_RING,
                            .ringColor = tileColor.Lighter(0.35F),
                            .particles = {.sprite = "Images/fx/spark",
                                          .colors = {WHITE, tileColor.Lighter(0.35F)},
                                          .burst = 14,
                                          .speed = 760,
                                          .size = {52, 52},
                                          .drag = 3},
                            .seconds = 0.4F}) {}

HexExplosionSc::HexExplosionSc(const Placement& placement)
    : RingBurst(placement, Explosion(HEX_ART, EXPLOSION_RINGS)) {}

}  // namespace GameZanth

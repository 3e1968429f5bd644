/*
 * Bursts a crushed brick into shards that carry its shape. The type picks the sprite kept in
 * `shards`, and playing the effect builds new particles from that style, so the type has to be set
 * first.
 */
#include "legacy/brick/brick_crush_particle.h"

#include <array>

namespace {

constexpr const char* RECT_SPRITE = "Images/brick/rect";
/// In the order of `BrickType`.
constexpr std::array TRIANGLE_SPRITES{"Images/brick/tri_top_left", "Images/brick/tri_top_right",
                                      "Images/brick/tri_bottom_left", "Images/brick/tri_bottom_right"};

constexpr float LIFE_SECONDS = 2;
constexpr float SHARD_GRAVITY = 1400;

}  // namespace

BrickCrushParticle::BrickCrushParticle(const Placement& placement)
    : Node(placement), shards{.sprite = RECT_SPRITE, .gravity = SHARD_GRAVITY} {}

void BrickCrushParticle::SetBrickType(BrickType type) {
    brickType = type;
    if (type == BrickType::RECT) {
        shards.sprite = RECT_SPRITE;
        SetRotation(0);
    } else if (IsTriangle(type)) {
        // The first triangle type gives index 0, so the sprites must keep the order of the enum.
        shards.sprite =
            TRIANGLE_SPRITES.at(static_cast<int>(type) - static_cast<int>(BrickType::TRI_TOP_LEFT));
    }
}

void BrickCrushParticle::PlayEffect() {
    // Clears the last burst, so that replaying does not pile up particles.
    DestroyChildren();
    Add<Particles>({.name = "Shards", .size = Size()}, shards);
}

void BrickCrushParticle::PlayParticle(BrickType type) {
    SetBrickType(type);
    PlayEffect();
    DestroyAfter(LIFE_SECONDS);
}

#pragma once

#include <span>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "games/common/tile_merge/views/board_art.h"

namespace TileMerge {

/// Rings that spring out one after the other, in a shower of particles. It removes itself.
class RingBurst : public Node {
public:
    /// Returns the time after which the game may go on.
    float ShowAnimation();

protected:
    struct Style {
        BoardArt art;
        /// In the order in which they spring.
        std::span<const Vec2> ringSizes;
        Rgba ringColor;
        ParticleStyle particles;
        float seconds;
    };

    /// The look of a tile's explosion, around rings of these sizes.
    static Style Explosion(const BoardArt& art, std::span<const Vec2> ringSizes);

    RingBurst(const Placement& placement, const Style& style);

private:
    struct Ring {
        Handle<Image> image;
        Vec2 size;
    };

    std::vector<Ring> rings;
    Handle<Particles> particle;
    float seconds;
};

}  // namespace TileMerge

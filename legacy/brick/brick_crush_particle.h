#pragma once

#include "engine/ui/particles.h"
#include "legacy/brick/model/brick_type.h"

/// A burst of shards in the shape of the brick that was crushed.
class BrickCrushParticle : public Node {
public:
    explicit BrickCrushParticle(const Placement& placement = {});

    BrickType GetBrickType() const { return brickType; }
    const std::string& Sprite() const { return shards.sprite; }

    /// Takes the brick's sprite, and for a rectangle stands upright. A power-up keeps the last sprite.
    void SetBrickType(BrickType type);
    void PlayEffect();
    /// Plays for `type`, and destroys itself two seconds later.
    void PlayParticle(BrickType type);

private:
    BrickType brickType = BrickType::RECT;
    ParticleStyle shards;
};

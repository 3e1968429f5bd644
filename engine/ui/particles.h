#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/node.h"

struct ParticleStyle {
    std::string sprite{};
    /// Each particle takes one of these.
    std::vector<Rgba> colors{WHITE};
    /// Thrown out at every start.
    int burst = 16;
    /// Added each second after that, for as long as the node is active.
    float perSecond = 0;
    /// The longest life, the highest speed and the greatest size; each particle gets half to all of it.
    float seconds = 0.7F;
    float speed = 400;
    Vec2 size{32, 32};
    /// Particles leave within `spreadDegrees` around this direction.
    float directionDegrees = 90;
    float spreadDegrees = 360;
    /// Downward, in units a second squared.
    float gravity = 0;
    /// The share of its speed that a particle loses in a second may be more than 1.
    float drag = 2;
    float spinDegreesPerSecond = 180;
    /// Particles stay where they were born when the node moves on, as a trail does.
    bool staysInWorld = false;
};

/// Particles that are born anywhere in the node's rectangle, and shrink and fade as they age. The
/// effect starts with the node, and again whenever the node is switched on.
class Particles : public Node {
public:
    Particles(const Placement& placement, ParticleStyle style);

    /// Switches the node on, and starts the effect afresh.
    void Restart();
    /// For the particles yet to be born.
    void SetColors(std::vector<Rgba> colors) { style.colors = std::move(colors); }
    int LiveCount() const { return static_cast<int>(particles.size()); }

protected:
    void OnActivate() override { Restart(); }
    void OnUpdate() override;
    void Draw(Painter& painter) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Rgba color;
        float scale;
        float degrees;
        float spin;
        float lifetime;
        float age = 0;
    };

    void Emit();

    ParticleStyle style;
    std::vector<Particle> particles;
    /// Particles that are due but not yet born.
    float owed = 0;
};

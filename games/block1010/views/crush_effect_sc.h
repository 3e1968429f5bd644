#pragma once

#include "engine/motion/routine.h"
#include "engine/ui/label.h"
#include "engine/ui/particles.h"

/// The glow, the shards and the points of one cleared block.
class CrushEffectSc : public Node {
public:
    explicit CrushEffectSc(const Placement& placement);

    /// Plays the effect, which then destroys itself.
    void SetScore(int color, int score);

private:
    Routine DeleteSelf(float delay);

    Handle<Graphic> aura;
    Handle<Particles> particle;
    Handle<Label> scoreText;
};

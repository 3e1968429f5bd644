#pragma once

#include "engine/draw/silhouette.h"
#include "engine/motion/ease.h"
#include "engine/scene/node.h"

/// One endless round of a shine: after `waitBefore`, each line jumps to its first x and moves to its
/// second in `seconds`; then both rest.
struct ShineTiming {
    struct Sweep {
        float from;
        float to;
    };

    Sweep line1;
    Sweep line2;
    float seconds;
    float rest;
    float waitBefore = 0;
    Ease ease = Ease::OUT_QUAD;
};

/// The child "Mask" of a button, inside whose rounded face "Line1" and "Line2" sweep.
class Shine : public Node {
public:
    Shine(const Placement& placement, float corner);

    /// Begins the rounds after `delay` seconds, in place of any earlier ones.
    void Start(const ShineTiming& timing, float delay = 0);

protected:
    const Silhouette* MaskShape(Painter& /*painter*/) const override { return &shape; }

private:
    Silhouette shape;
    Handle<Node> line1;
    Handle<Node> line2;
};

#pragma once

#include "engine/host/random.h"

/// The odds of a new block's power: `rarePower` one time in `oneIn`, and otherwise any lower power.
struct PowerDraw {
    int rarePower;
    int oneIn;

    int Draw(Random& random) const {
        return random.Range(1, oneIn + 1) == 1 ? rarePower : random.Range(1, rarePower);
    }
};

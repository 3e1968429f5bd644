#pragma once

#include "games/common/views/merge_trail.h"

/// Vadiv 2048's trail, which takes on the merged block's colour and fades as it shrinks.
class Shoot2048TailSc final : public MergeTrail {
public:
    Shoot2048TailSc();

    /// Returns the time from now at which the trail is gone.
    float StartAnimation(float delay, int targetNumber);
};

/// Drop 2048's trail, which keeps its colour.
class Drop2048TailSc final : public MergeTrail {
public:
    Drop2048TailSc();
};

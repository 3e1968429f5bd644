#pragma once

enum class Ease {
    LINEAR,
    /// With no flashes asked for, a straight ramp.
    FLASH,
    OUT_QUAD,
    IN_SINE,
    OUT_SINE,
    IN_BACK,
    OUT_BACK,
    OUT_EXPO,
};

/// The eased progress for a time `t` from 0 to 1; exactly 0 and 1 at the ends.
float ApplyEase(Ease ease, float t);

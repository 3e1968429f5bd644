#pragma once

#include <cstdint>
#include <vector>

#include "tools/sounds/synth.h"

namespace sounds {

using Samples = std::vector<std::int16_t>;

/// Makes a signal, which must not be silent, ready to package: cuts its inaudible tail, fades its end, and
/// brings its loudest twentieth of a second to `loudness` (RMS, in decibels of full scale).
/// Throws std::range_error when that would clip.
Samples Master(Signal signal, double loudness);

}  // namespace sounds

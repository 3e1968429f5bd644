#pragma once

#include <string>
#include <vector>

#include "tools/sounds/mastering.h"

namespace sounds {

struct Clip {
    std::string name;  ///< The file's name without ".wav".
    Samples samples;
};

/// Synthesises every sound effect of the app; the same samples on every call.
std::vector<Clip> MakeClips();

}  // namespace sounds

#pragma once

#include <filesystem>

#include "tools/sounds/mastering.h"

namespace sounds {

/// Writes a 16-bit mono WAV file. Throws std::runtime_error when it cannot be written whole.
void WriteWav(const std::filesystem::path& path, const Samples& samples);

}  // namespace sounds

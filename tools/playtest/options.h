#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/canvas.h"

struct PlaytestOptions {
    /// Empty for a store in memory.
    std::filesystem::path dataFolder{};
    std::uint64_t seed = 1;
    Vec2 screenPixels = Canvas::DESIGN_SIZE;
    /// Shows the app in a window, and plays its sounds.
    bool window = false;
    /// Writes the log to standard error, besides recording it.
    bool echoLog = false;
};

/// Reads the program's arguments. Throws a `PlaytestError` for one that it cannot use.
PlaytestOptions ParseOptions(const std::vector<std::string>& arguments);

#pragma once

#include <string>

#include "engine/core/geometry.h"

namespace TileMerge {

/// Where a game keeps the sprites of its board. Every such folder has "cell", "mark", "tile",
/// "gloss" and "special", all of one size, and "ring".
struct BoardArt {
    const char* folder;
    Vec2 cellSize;

    std::string Sprite(const char* name) const { return std::string(folder) + name; }
};

}  // namespace TileMerge

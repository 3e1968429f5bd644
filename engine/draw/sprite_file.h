#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "engine/host/resources.h"

/// A packaged SVG picture.
struct SpriteFile {
    std::string document{};
    /// Its width and height attributes, in design units.
    Vec2 size{};

    /// Logs an error, and has no size, when the file is missing or states none.
    static SpriteFile Load(const Resources& resources, const std::string& sprite);
};

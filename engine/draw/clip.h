#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

/// A corner of a polygon on its way into the draw list; the position is in pixels.
struct Corner {
    Vec2 position;
    Vec2 uv{};
    Rgba color{};
};

/// Convex, and wound either way.
using Polygon = std::vector<Corner>;

/// The part of `subject` that lies inside `window`; empty without one. Masks cut the geometry like
/// this, because that works under rotation, on every renderer, and within one draw call.
Polygon Clip(Polygon subject, const Polygon& window);

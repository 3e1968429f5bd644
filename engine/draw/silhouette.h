#pragma once

#include <vector>

#include "engine/draw/backend.h"

/// An area as convex polygons that do not overlap, in a box that runs from (0, 0) up to (1, 1).
struct Silhouette {
    std::vector<std::vector<Vec2>> pieces;

    static Silhouette Box();
    /// `corner` is the corners' radius as a share of the box's width and of its height.
    static Silhouette RoundedBox(Vec2 corner);
    /// A share of a full turn about the box's centre, clockwise from the top.
    static Silhouette Sector(float share);
    /// Each row of a picture from its first to its last opaque point.
    static Silhouette Trace(const Bitmap& bitmap);
};

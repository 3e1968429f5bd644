/*
 * Cuts one convex polygon down to the part inside another by trimming it against one window edge
 * after the other. Where an edge crosses, a new corner blends position, texture coordinates and
 * colour.
 */
#include "engine/draw/clip.h"

#include <algorithm>

namespace {

/// Twice the area, with the sign of the winding.
float SignedArea(const Polygon& polygon) {
    const Vec2 origin = polygon.front().position;
    float area = 0;
    for (std::size_t index = 2; index < polygon.size(); ++index) {
        area += Cross(polygon[index - 1].position - origin, polygon[index].position - origin);
    }
    return area;
}

Corner Between(const Corner& from, const Corner& to, float t) {
    return {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)};
}

}  // namespace

Polygon Clip(Polygon subject, const Polygon& window) {
    const float winding = SignedArea(window);
    if (winding == 0) return {};

    Polygon kept;
    Vec2 edgeStart = window.back().position;
    for (const Corner& edgeEnd : window) {
        const Vec2 edge = (edgeEnd.position - edgeStart) * (winding > 0 ? 1.0F : -1.0F);
        // Holds copies, so that moving `edgeStart` on below leaves this edge's depth as it is. It
        // is at least 0 inside, whichever way the window is wound.
        const auto depth = [edge, edgeStart](const Corner& corner) {
            return Cross(edge, corner.position - edgeStart);
        };
        edgeStart = edgeEnd.position;
        // An empty subject passes too, so `subject.back()` below has a corner to point at.
        if (std::ranges::all_of(subject, [&](const Corner& corner) { return depth(corner) >= 0; })) continue;

        kept.clear();
        const Corner* previous = &subject.back();
        for (const Corner& corner : subject) {
            const float before = depth(*previous);
            const float now = depth(corner);
            // Depths of 3 and -1 give 3 / 4 of the way. Opposite signs keep the divisor from being
            // 0.
            if ((before < 0) != (now < 0))
                kept.push_back(Between(*previous, corner, before / (before - now)));
            if (now >= 0) kept.push_back(corner);
            previous = &corner;
        }
        if (kept.size() < 3) return {};
        subject.swap(kept);
    }
    return subject;
}

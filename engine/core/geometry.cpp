/*
 * Builds transforms from a position, an angle and a scale, and inverts them.
 */
#include "engine/core/geometry.h"

#include <numbers>

Vec2 Vec2::FromDegrees(float degrees) {
    if (degrees == 0) return {1, 0};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 direction = Vec2::FromDegrees(degrees);
    // The y axis is the x direction turned by 90 degrees, each scaled by its own factor.
    return {direction * scale.x, Vec2{-direction.y, direction.x} * scale.y, position};
}

Vec2 Transform::Unapply(Vec2 p) const {
    if (IsFlat()) return {};
    const Vec2 offset = p - origin;
    // Cramer's rule. With axes (2, 0) and (0, 4), an offset of (6, 4) gives (24, 8) / 8 = (3, 1).
    return Vec2{Cross(offset, yAxis), Cross(xAxis, offset)} / Cross(xAxis, yAxis);
}

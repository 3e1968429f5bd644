/*
 * Numbers the brick types as level texts store them, so changing a value changes what existing
 * levels mean.
 */
#pragma once

enum class BrickType {
    RECT = 1,
    TRI_TOP_LEFT = 11,
    TRI_TOP_RIGHT = 12,
    TRI_BOTTOM_LEFT = 13,
    TRI_BOTTOM_RIGHT = 14,
    POWER_ADD_BALL = 21,
    POWER_SHUFFLE = 22,
    POWER_LASER_ROW = 23,
    POWER_LASER_COL = 24,
    POWER_LASER_CROSS = 25,
};

// Relies on the four triangles having consecutive values, 11 to 14.
constexpr bool IsTriangle(BrickType type) {
    return type >= BrickType::TRI_TOP_LEFT && type <= BrickType::TRI_BOTTOM_RIGHT;
}

/// False for a power-up.
constexpr bool IsCrushable(BrickType type) {
    return type == BrickType::RECT || IsTriangle(type);
}

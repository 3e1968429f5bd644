#pragma once

#include "shell/core/brick_progress.h"

namespace BoardConfig {

inline constexpr int COL_COUNT = 11;
inline constexpr int ROW_COUNT = 14;
inline constexpr int MAX_DISPLAY_ROW = 13;
/// The side of a cell, in design units.
inline constexpr int BRICK_SIZE = 96;
inline constexpr int COLOR_TYPE = 8;
inline constexpr int TOTAL_LEVEL = BrickProgress::LAST_BRICK_LEVEL;

inline constexpr float BALL_SPEED = 2000;
/// Seconds between two balls of a shot.
inline constexpr float SHOOT_GAP = 0.03F;
inline constexpr float FIXED_DELTA_TIME = 0.015F;
inline constexpr int MAX_GAME_SPEED = 5;
inline constexpr float MIN_SHOOT_ANGLE = 7;

inline constexpr const char* TAG_BRICK = "BrickRect";
inline constexpr const char* TAG_BRICK_GOODS = "BrickGoods";
inline constexpr const char* TAG_WALL_BOTTOM = "WallBottom";

/// Levels are read from the data folder, not from the packaged files. False at launch.
bool& EDIT_MODE();

constexpr float GetBoardWidth() {
    return COL_COUNT * BRICK_SIZE;
}

constexpr float GetBoardHeight() {
    return ROW_COUNT * BRICK_SIZE;
}

}  // namespace BoardConfig

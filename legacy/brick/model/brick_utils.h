#pragma once

#include "engine/core/geometry.h"
#include "legacy/brick/model/ball_utils.h"
#include "legacy/brick/model/board_config.h"
#include "shell/core/coords.h"

/// Positions on a board whose centre is the origin. Row 0 is at the bottom.
namespace BrickUtils {

constexpr int GetBoardWidth() {
    return static_cast<int>(BoardConfig::GetBoardWidth());
}

constexpr int GetBoardHeight() {
    return static_cast<int>(BoardConfig::GetBoardHeight());
}

/// The centre of a cell.
constexpr Vec2 GetBrickPos(float row, float col) {
    constexpr Vec2 MIDDLE_CELL = Vec2{BoardConfig::COL_COUNT - 1, BoardConfig::ROW_COUNT - 1} / 2;
    return (Vec2{col, row} - MIDDLE_CELL) * BoardConfig::BRICK_SIZE;
}

constexpr Vec2 GetBrickPos(Coords coords) {
    return GetBrickPos(static_cast<float>(coords.row), static_cast<float>(coords.col));
}

/// The height of a ball that rests on the board's lower edge.
inline float GetBallY(const BallInfo& ballInfo) {
    return BallUtils::GetBallRadius(ballInfo) - BoardConfig::GetBoardHeight() / 2;
}

}  // namespace BrickUtils

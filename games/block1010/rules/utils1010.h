#pragma once

#include "engine/core/geometry.h"
#include "shell/core/coords.h"
#include "shell/core/game_utils.h"

/// The block puzzle's numbers and geometry. Row 0 is the bottom row.
namespace Utils1010 {

inline constexpr int ROWS = 10;
inline constexpr int COLS = 10;
/// From one cell's centre to the next.
inline constexpr float BLOCK_SIZE = 105;
/// The side of a slot in the tray, which is also its shape's touch square.
inline constexpr float SHAPE_SIZE = 330;
inline constexpr int SHAPE_COUNT = 3;
inline constexpr int COLOR_TYPE = 6;

/// Hammers in one game.
inline constexpr int REVIVE_TIME = 3;
inline constexpr int HAMMER_PRICE_BASE = 60;
inline constexpr int HAMMER_PRICE_STEP = 40;

/// Points for a cleared block, for each full line of its drop.
inline constexpr int BASE_SCORE_ON_CRUSH = 10;
/// Every multiple of this score pays a bonus.
inline constexpr int SCORE_BONUS = 2500;
inline constexpr int SCORE_BONUS_COIN_BASE = 10;
inline constexpr int SCORE_BONUS_COIN_STEP = 5;
inline constexpr int SCORE_BONUS_MULTIPLY = 8;

/// The shape group that the tutorial grants.
inline constexpr int GUIDE_SHAPE_ID = 1100;
/// The game's short name. Its stored keys end in `GameConfig::GAME_1010` instead.
inline constexpr const char* GAME_NAME = "1010";

/// A cell's centre, from the centre of the board.
constexpr Vec2 GetBlockPos(int row, int col) {
    return Vec2{static_cast<float>(2 * col - (COLS - 1)), static_cast<float>(2 * row - (ROWS - 1))} *
           (BLOCK_SIZE / 2);
}
constexpr Vec2 GetBlockPos(Coords coords) {
    return GetBlockPos(coords.row, coords.col);
}

/// A slot's centre, from the centre of the tray.
constexpr Vec2 GetShapeByIndex(int index) {
    return {static_cast<float>(index - 1) * SHAPE_SIZE, 0};
}

constexpr bool IsGridValid(int row, int col) {
    return row >= 0 && row < ROWS && col >= 0 && col < COLS;
}
constexpr bool IsGridValid(Coords coords) {
    return IsGridValid(coords.row, coords.col);
}

using GameUtils::Hex2RgbColor;

}  // namespace Utils1010

#pragma once

#include <algorithm>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "games/number2048/rules/number_board.h"

/// Where a board's cells lie, measured from its centre, and what colours its blocks have. `Config`
/// gives `SHAPE`, `BLOCK_SIZE` and `COLOR_LIST`.
template <class Config>
struct BoardGeometry {
    static constexpr float GetBoardWidth() { return Config::BLOCK_SIZE * Config::SHAPE.colCount; }
    static constexpr float GetBoardHeight() { return Config::BLOCK_SIZE * Config::SHAPE.rowCount; }
    static constexpr Vec2 GetBoardSize() { return {GetBoardWidth(), GetBoardHeight()}; }

    static constexpr float GetBlockPosX(int col) { return CentreOf(col, GetBoardWidth()); }
    static constexpr float GetBlockPosY(int row) { return CentreOf(row, GetBoardHeight()); }
    static constexpr Vec2 GetBlockPos(int row, int col) { return {GetBlockPosX(col), GetBlockPosY(row)}; }

    /// Nothing beside the board, whose edges belong to it.
    static constexpr std::optional<int> ColAt(float x) { return IndexAt(x, Config::SHAPE.colCount); }
    static constexpr std::optional<int> RowAt(float y) { return IndexAt(y, Config::SHAPE.rowCount); }

    /// The powers beyond the list share its last colour.
    static constexpr Rgba GetColorByPower(int power) {
        return Config::COLOR_LIST[std::min(static_cast<std::size_t>(power), Config::COLOR_LIST.size()) - 1];
    }

private:
    static constexpr float CentreOf(int index, float length) {
        return (static_cast<float>(index) + 0.5F) * Config::BLOCK_SIZE - length / 2;
    }

    static constexpr std::optional<int> IndexAt(float position, int count) {
        const float length = Config::BLOCK_SIZE * static_cast<float>(count);
        const float fromEdge = position + length / 2;
        if (fromEdge < 0 || fromEdge > length) return std::nullopt;
        return std::min(static_cast<int>(fromEdge / Config::BLOCK_SIZE), count - 1);
    }
};

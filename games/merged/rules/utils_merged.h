#pragma once

#include <span>
#include <vector>

#include "games/common/tile_merge/rules/board.h"
#include "games/common/tile_merge/rules/constants.h"
#include "games/merged/data/restore_flag.h"

namespace GameMerged {

/// Tavrel's board and numbers. Rows count from the bottom, columns from the left.
class UtilsMerged : public TileMerge::CommonConstants {
public:
    static constexpr int ROWS = 6;
    static constexpr int COLS = 6;
    /// From one cell's centre to the next.
    static constexpr float BLOCK_SIZE = 160;

    /// The tile of this power has a picture in place of a colour.
    static constexpr int SPECIAL_POWER = 10;
    static constexpr auto COLOR_DEFINE = std::span(TileMerge::TILE_COLORS).first<SPECIAL_POWER - 1>();

    static bool& restoreGame() { return RestoreFlag(); }

    static TileMerge::Geometry GetGeometry();

    /// A cell's centre, from the centre of the board.
    static Vec2 GetBlockPos(int row, int col);
    static Vec2 GetBlockPos(Coords cell) { return GetBlockPos(cell.row, cell.col); }
    static bool IsGridValid(int row, int col) { return row >= 0 && row < ROWS && col >= 0 && col < COLS; }
    static bool IsGridValid(Coords cell) { return IsGridValid(cell.row, cell.col); }

    static Rgba GetColorOfNumber(int power) { return TileMerge::ColorOfPower(COLOR_DEFINE, power); }
    /// The dots of a die's face; none unless `n` is 1 to 6.
    static std::vector<Vec2> GetDiceDotPositions(int n);
};

}  // namespace GameMerged

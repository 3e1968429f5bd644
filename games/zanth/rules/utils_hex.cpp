#include "games/zanth/rules/utils_hex.h"

#include <algorithm>

#include "games/zanth/rules/shape_zanth_utils.h"

namespace GameZanth {
namespace {

/// Clockwise from the upper right.
constexpr std::array<Coords, 6> NEIGHBOUR_STEPS{{{1, 1}, {0, 2}, {-1, 1}, {-1, -1}, {0, -2}, {1, -1}}};

}  // namespace

TileMerge::Geometry UtilsHex::GetGeometry() {
    return {.cells = BOARD_DEFINE,
            .neighbourSteps = NEIGHBOUR_STEPS,
            .blastSteps = NEIGHBOUR_STEPS,
            .cellCentre = GetBlockPos,
            .shapes = {HEX_SHAPES.begin(), HEX_SHAPES.end()}};
}

Vec2 UtilsHex::GetBlockPos(int row, int col) {
    // Rows interlock: each begins three quarters of a cell above the last.
    const int x = (col - CENTRE_CELL.col) * HEX_WIDTH / 2;
    const int y = (row - CENTRE_CELL.row) * HEX_HEIGHT * 3 / 4;
    return {static_cast<float>(x), static_cast<float>(y)};
}

bool UtilsHex::IsGridInBoard(int row, int col) {
    return std::ranges::find(BOARD_DEFINE, Coords{row, col}) != BOARD_DEFINE.end();
}

}  // namespace GameZanth

/*
 * Describes the square board to the shared tile-merge code: its cells, the steps to neighbours and
 * blasted cells, and where a cell lies on screen. Cells are given as row and column, with rows
 * counted upwards, while positions are x and y around the board's centre.
 */
#include "games/merged/rules/utils_merged.h"

#include <array>

#include "games/merged/rules/shape_merged_utils.h"

namespace GameMerged {
namespace {

/// Row by row from the bottom left.
constexpr auto CELLS = [] {
    std::array<Coords, std::size_t{UtilsMerged::ROWS} * UtilsMerged::COLS> cells;
    int index = 0;
    for (Coords& cell : cells) {
        // Division gives the row and the remainder the column, so index `COLS` is the first cell
        // of the second row.
        cell = {index / UtilsMerged::COLS, index % UtilsMerged::COLS};
        ++index;
    }
    return cells;
}();

/// Left, right, below, above.
constexpr std::array<Coords, 4> NEIGHBOUR_STEPS{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
// Unlike the neighbour steps, these include the diagonals; the centre cell itself is not among
// them.
constexpr std::array<Coords, 8> BLAST_STEPS{
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

}  // namespace

TileMerge::Geometry UtilsMerged::GetGeometry() {
    return {.cells = CELLS,
            .neighbourSteps = NEIGHBOUR_STEPS,
            .blastSteps = BLAST_STEPS,
            .cellCentre = GetBlockPos,
            .shapes = {MERGED_SHAPES.begin(), MERGED_SHAPES.end()}};
}

Vec2 UtilsMerged::GetBlockPos(int row, int col) {
    constexpr Vec2 MIDDLE{(COLS - 1) / 2.0F, (ROWS - 1) / 2.0F};
    // The column becomes x and the row y. Subtracting the middle puts the board's centre at zero:
    // with 5 columns, column 0 would lie two block sizes to the left.
    return (Vec2{static_cast<float>(col), static_cast<float>(row)} - MIDDLE) * BLOCK_SIZE;
}

std::vector<Vec2> UtilsMerged::GetDiceDotPositions(int n) {
    // Dots are offsets from the centre of a face, for 1 to 6; any other number gives none. Six
    // uses 33 instead of 30 to spread its three rows.
    switch (n) {
        case 1:
            return {{0, 0}};
        case 2:
            return {{-30, 30}, {30, -30}};
        case 3:
            return {{-30, 30}, {0, 0}, {30, -30}};
        case 4:
            return {{-30, 30}, {30, 30}, {-30, -30}, {30, -30}};
        case 5:
            return {{-30, 30}, {30, 30}, {0, 0}, {-30, -30}, {30, -30}};
        case 6:
            return {{-30, 33}, {30, 33}, {-30, 0}, {30, 0}, {-30, -33}, {30, -33}};
        default:
            return {};
    }
}

}  // namespace GameMerged

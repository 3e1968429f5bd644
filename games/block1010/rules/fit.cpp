/*
 * Decides where a shape can lie among the taken cells. CellsAt does the real test for one anchor;
 * the dragging check and the searches for a free place all go through it. An empty result means
 * that the shape does not fit.
 */
#include "games/block1010/rules/fit.h"

#include <algorithm>
#include <cmath>

#include "games/block1010/rules/shape1010_utils.h"

namespace Fit1010 {
namespace {

// Half a cell each way, with a strict comparison, so the reaches of neighbouring cells do not
// overlap.
constexpr float SNAP_DISTANCE = Utils1010::BLOCK_SIZE / 2;

}  // namespace

bool IsAvailable(const CellSet& blocks, Coords cell) {
    return Utils1010::IsGridValid(cell) && !blocks.Contains(cell);
}

std::vector<Coords> CellsAt(const CellSet& blocks, const Shape1010Info& shape, Coords anchor) {
    // The shape's first cell is its anchor, so the list must not be empty. With a first cell of
    // (0, 1) and the anchor on (4, 4), an offset of (1, 0) lands on (5, 3).
    const Coords first = shape.coordsList.front();
    std::vector<Coords> cells;
    for (const Coords offset : shape.coordsList) {
        const Coords cell{anchor.row + offset.row - first.row, anchor.col + offset.col - first.col};
        if (!IsAvailable(blocks, cell)) return {};
        cells.push_back(cell);
    }
    return cells;
}

std::vector<Coords> LandingCells(const CellSet& blocks, const Shape1010Info& shape, Vec2 anchorPosition) {
    for (int row = 0; row < Utils1010::ROWS; ++row) {
        for (int col = 0; col < Utils1010::COLS; ++col) {
            const Vec2 away = Utils1010::GetBlockPos(row, col) - anchorPosition;
            if (std::abs(away.x) < SNAP_DISTANCE && std::abs(away.y) < SNAP_DISTANCE) {
                // The cell in reach settles the matter: if the shape does not fit there, no
                // neighbour is tried.
                return CellsAt(blocks, shape, {row, col});
            }
        }
    }
    return {};
}

bool HasSolution(const CellSet& blocks, const Shape1010Info& shape) {
    for (int row = 0; row < Utils1010::ROWS; ++row) {
        for (int col = 0; col < Utils1010::COLS; ++col) {
            if (!CellsAt(blocks, shape, {row, col}).empty()) return true;
        }
    }
    return false;
}

// A group without shapes gives false.
bool HasSolutionInAnyTurn(const CellSet& blocks, const Shape1010Info& shape) {
    return std::ranges::any_of(Shape1010Utils::GetShapesOfGroup(shape.groupID),
                               [&blocks](const Shape1010Info& turn) { return HasSolution(blocks, turn); });
}

}  // namespace Fit1010

#pragma once

#include <vector>

#include "games/block1010/rules/cell_set.h"
#include "games/block1010/rules/shape_table.h"

/// Where shapes fit on a board whose taken cells are `blocks`.
namespace Fit1010 {

/// On the board, and empty.
bool IsAvailable(const CellSet& blocks, Coords cell);

/// The cells that a shape covers with its anchor on `anchor`, in the shape's order; none unless all
/// of them are available.
std::vector<Coords> CellsAt(const CellSet& blocks, const Shape1010Info& shape, Coords anchor);
/// As `CellsAt`, for an anchor held less than half a cell from a cell's centre on both axes.
/// `anchorPosition` counts from the centre of the board.
std::vector<Coords> LandingCells(const CellSet& blocks, const Shape1010Info& shape, Vec2 anchorPosition);

/// Whether the shape fits somewhere as it lies.
bool HasSolution(const CellSet& blocks, const Shape1010Info& shape);
/// Whether it does so in any of its turns.
bool HasSolutionInAnyTurn(const CellSet& blocks, const Shape1010Info& shape);

}  // namespace Fit1010

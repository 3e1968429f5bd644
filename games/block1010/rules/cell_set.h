#pragma once

#include <bitset>
#include <cstddef>

#include "games/block1010/rules/utils1010.h"

/// Some of the board's cells: as a rule, those that hold a block.
class CellSet {
public:
    /// The cell must be on the board.
    void Insert(Coords cell) { cells.set(IndexOf(cell)); }
    /// False for a cell off the board.
    bool Contains(Coords cell) const { return Utils1010::IsGridValid(cell) && cells.test(IndexOf(cell)); }

private:
    static std::size_t IndexOf(Coords cell) {
        return static_cast<std::size_t>(cell.row) * Utils1010::COLS + cell.col;
    }

    std::bitset<std::size_t{Utils1010::ROWS} * Utils1010::COLS> cells;
};

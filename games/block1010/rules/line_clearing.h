#pragma once

#include <vector>

#include "games/block1010/rules/cell_set.h"

enum class LineDirection { LINE_ROW = 0, LINE_COL = 1 };

/// One row or column.
struct LineOfBoard {
    /// From the left, or from the bottom.
    std::vector<Coords> lineCoords;
    LineDirection direction;
    int rowOrCol;

    LineOfBoard(LineDirection d, int v);

    bool Equals(const LineOfBoard& line2) const {
        return direction == line2.direction && rowOrCol == line2.rowOrCol;
    }
};

/// How the full lines of a drop are cleared: in a wave that runs outward from the dropped cells.
struct CrushWave {
    /// The wave reaches `cell` after `distance` steps. Where two lines cross, it comes along both.
    struct Hit {
        Coords cell;
        int distance = 0;
    };

    /// The number of full lines.
    int combo = 0;
    std::vector<Hit> hits{};
};

bool IsLineFilled(const CellSet& blocks, const LineOfBoard& line);

/// Each full line through `dropped` has the first of those cells on it as its source. `sources`
/// are those of an earlier wave that still stand.
CrushWave PlanCrushWave(const CellSet& blocks, const std::vector<Coords>& dropped, CellSet sources = {});

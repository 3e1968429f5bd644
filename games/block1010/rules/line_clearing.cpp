/*
 * Finds the lines that a drop has filled and plans the order in which their cells are hit. A first
 * pass collects the full lines and their sources, and a second measures each cell's distance to
 * the nearest source on its line. The dropped cells must already be in `blocks`, or no line
 * through them counts as full.
 */
#include "games/block1010/rules/line_clearing.h"

#include <algorithm>
#include <cstdlib>

namespace {

/// Counts along the line, so the source of a line that crosses it counts too.
int DistanceToSource(const LineOfBoard& line, Coords cell, const CellSet& sources) {
    // Longer than any distance within the line, so it is the result only when the line holds no
    // source.
    int nearest = static_cast<int>(line.lineCoords.size());
    for (const Coords other : line.lineCoords) {
        if (!sources.Contains(other)) continue;
        nearest = std::min(nearest, std::abs(other.row - cell.row) + std::abs(other.col - cell.col));
    }
    return nearest;
}

}  // namespace

LineOfBoard::LineOfBoard(LineDirection d, int v) : direction(d), rowOrCol(v) {
    const bool isRow = d == LineDirection::LINE_ROW;
    for (int i = 0; i < (isRow ? Utils1010::COLS : Utils1010::ROWS); ++i) {
        lineCoords.push_back(isRow ? Coords{v, i} : Coords{i, v});
    }
}

bool IsLineFilled(const CellSet& blocks, const LineOfBoard& line) {
    return std::ranges::all_of(line.lineCoords, [&blocks](Coords cell) { return blocks.Contains(cell); });
}

// `sources` is a copy, so the additions made here do not reach the caller's set.
CrushWave PlanCrushWave(const CellSet& blocks, const std::vector<Coords>& dropped, CellSet sources) {
    std::vector<LineOfBoard> fullLines;
    for (const Coords cell : dropped) {
        for (const LineOfBoard& line : {LineOfBoard(LineDirection::LINE_ROW, cell.row),
                                        LineOfBoard(LineDirection::LINE_COL, cell.col)}) {
            const auto isThisLine = [&line](const LineOfBoard& other) { return other.Equals(line); };
            // A line met again through a second dropped cell is skipped, so it counts once in the
            // combo and gets one source. If columns 4 and 5 of a full row were dropped in that
            // order, column 4 is the source and column 7 is hit at distance 3.
            if (!IsLineFilled(blocks, line) || std::ranges::any_of(fullLines, isThisLine)) continue;
            sources.Insert(cell);
            fullLines.push_back(line);
        }
    }

    CrushWave wave{.combo = static_cast<int>(fullLines.size())};
    // Waits until all sources are known, since a crossing line found later can bring one nearer.
    for (const LineOfBoard& line : fullLines) {
        for (const Coords cell : line.lineCoords) {
            wave.hits.push_back({cell, DistanceToSource(line, cell, sources)});
        }
    }
    return wave;
}

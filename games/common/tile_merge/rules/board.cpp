/*
 * Answers questions about a position without ever changing it. Geometry holds the fixed facts of a
 * game, its cells, steps and shapes, and Board combines them with a plain list of tiles that it
 * scans on each query. Fitting a piece builds up in layers: a group asks each of its shapes, a
 * shape tries each cell as anchor, and each try checks the cells covered.
 */
#include "games/common/tile_merge/rules/board.h"

#include <algorithm>

namespace TileMerge {
namespace {

Coords Moved(Coords cell, Coords step) {
    return {cell.row + step.row, cell.col + step.col};
}

}  // namespace

bool Geometry::Contains(Coords cell) const {
    return std::ranges::find(cells, cell) != cells.end();
}

const PieceShape* Geometry::FindShape(int shapeID) const {
    const auto found = std::ranges::find(shapes, shapeID, &PieceShape::shapeID);
    return found == shapes.end() ? nullptr : &*found;
}

std::vector<Coords> Geometry::BlastCells(Coords centre) const {
    // The centre goes in unchecked; just the cells around it are tested against the board.
    std::vector<Coords> blast{centre};
    for (const Coords step : blastSteps) {
        if (const Coords cell = Moved(centre, step); Contains(cell)) blast.push_back(cell);
    }
    return blast;
}

std::optional<int> Board::PowerAt(Coords cell) const {
    const auto found = std::ranges::find(tiles, cell, &Tile::cell);
    return found == tiles.end() ? std::nullopt : std::optional(found->power);
}

bool Board::HasEmptyGridAround(Coords cell) const {
    return std::ranges::any_of(geometry->neighbourSteps,
                               [&](Coords step) { return IsAvailable(Moved(cell, step)); });
}

int Board::GetMaxNumberOnBoard() const {
    return tiles.empty() ? 0 : std::ranges::max(tiles, {}, &Tile::power).power;
}

std::vector<Coords> Board::CellsCovered(const PieceShape& shape, Coords anchor) const {
    // Offsets count from tile 0, which need not be at 0,0. With offsets (0,1) and (0,0) and anchor
    // (3,4), the piece covers (3,4) and (3,3).
    const Coords first = shape.coordsList[0];
    std::vector<Coords> covered;
    for (const Coords offset : shape.coordsList) {
        const Coords cell = Moved(anchor, {offset.row - first.row, offset.col - first.col});
        // One blocked cell discards the cells gathered so far, so callers can take an empty list
        // to mean that the piece does not fit.
        if (!IsAvailable(cell)) return {};
        covered.push_back(cell);
    }
    return covered;
}

bool Board::HasSolutionForShape(const PieceShape& shape) const {
    return std::ranges::any_of(geometry->cells,
                               [&](Coords cell) { return !CellsCovered(shape, cell).empty(); });
}

bool Board::HasSolutionForGroup(int groupID) const {
    return std::ranges::any_of(geometry->shapes, [&](const PieceShape& shape) {
        return shape.groupID == groupID && HasSolutionForShape(shape);
    });
}

Board::Group Board::GetSameNumberFrom(Coords root) const {
    const std::optional<int> power = PowerAt(root);
    if (!power) return {};

    // The group is its own queue, and its own record of the cells visited.
    Group group{{root, {}}};
    for (std::size_t next = 0; next < group.size(); ++next) {
        // Both are copies, because the push_back below may reallocate the group and would leave
        // references into it dangling.
        const Coords finder = group[next].cell;
        std::vector<Coords> route = group[next].mergeRoute;
        // A found tile walks through its finder and then along the finder's own route. If root A
        // finds B and B finds C, then B gets {A} and C gets {B, A}; the root's route stays empty.
        route.insert(route.begin(), finder);
        for (const Coords step : geometry->neighbourSteps) {
            const Coords cell = Moved(finder, step);
            // A cell already in the group is skipped, which ends the search and keeps the first
            // route found, one of the shortest.
            if (PowerAt(cell) == power && std::ranges::find(group, cell, &Member::cell) == group.end()) {
                group.push_back({cell, route});
            }
        }
    }
    return group;
}

int CompareCoords(Coords p1, Coords p2) {
    if (p1.row != p2.row) return p1.row < p2.row ? -1 : 1;
    if (p1.col != p2.col) return p1.col < p2.col ? -1 : 1;
    return 0;
}

// Takes copies, since it sorts both lists. Repeats count: a list with a cell twice differs from
// one with it once.
bool IsSameList(std::vector<Coords> a, std::vector<Coords> b) {
    const auto comesFirst = [](Coords p1, Coords p2) { return CompareCoords(p1, p2) < 0; };
    std::ranges::sort(a, comesFirst);
    std::ranges::sort(b, comesFirst);
    return a == b;
}

std::string GetGridName(Coords cell) {
    return std::to_string(cell.row) + '_' + std::to_string(cell.col);
}

}  // namespace TileMerge

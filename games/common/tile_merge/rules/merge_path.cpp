/*
 * Turns the routes that the board's search recorded into the straight segments of a merge
 * animation. PlanTrails takes the group's tiles from the farthest to the nearest, has GetTailRoute
 * cut each route at its corners, and merges the segments into one list without repeats.
 */
#include "games/common/tile_merge/rules/merge_path.h"

#include <algorithm>

namespace TileMerge {
namespace {

Coords StepBetween(Coords from, Coords to) {
    return {to.row - from.row, to.col - from.col};
}

void AddSegment(std::vector<TailRoute>& segments, const TailRoute& segment) {
    const auto same = std::ranges::find(segments, segment);
    if (same == segments.end()) {
        segments.push_back(segment);
    } else {
        same->SetDelayLength(segment.GetDelayLength());
    }
}

}  // namespace

MergeMoveDirection GetDirection(Coords start, Coords end) {
    if (start == end) return MergeMoveDirection::NONE;
    return TailRoute(start.row, start.col, end.row, end.col).direction;
}

std::vector<TailRoute> GetTailRoute(Coords start, const std::vector<Coords>& mergeRoute) {
    std::vector<TailRoute> runs;
    Coords runStart = start;
    Coords previous = start;
    for (std::size_t index = 0; index < mergeRoute.size(); ++index) {
        const Coords cell = mergeRoute[index];
        // A run ends at a corner or at the last cell. From (0,0) along (0,1), (0,2), (1,2), the
        // first run goes to (0,2) with delay 0 and the second to (1,2) with delay 1.
        const bool goesStraightOn = index + 1 < mergeRoute.size() &&
                                    StepBetween(cell, mergeRoute[index + 1]) == StepBetween(previous, cell);
        previous = cell;
        if (goesStraightOn) continue;

        TailRoute run(runStart.row, runStart.col, cell.row, cell.col);
        run.SetDelayLength(static_cast<int>(runs.size()));
        runs.push_back(run);
        runStart = cell;
    }
    return runs;
}

int CompareDistance(const Board::Member& a, const Board::Member& b) {
    return static_cast<int>(b.mergeRoute.size()) - static_cast<int>(a.mergeRoute.size());
}

std::vector<TailRoute> PlanTrails(Board::Group group) {
    // Farthest first, so that a tile on another's route is swept before its own turn comes.
    // Nearest first, it would start a needless path of its own. The stable sort keeps the search
    // order among equals.
    std::ranges::stable_sort(group, [](const auto& a, const auto& b) { return CompareDistance(a, b) < 0; });

    std::vector<TailRoute> segments;
    std::vector<Coords> swept;
    for (const auto& [cell, route] : group) {
        // This also skips the root, which ends the route of every other tile. A root alone has an
        // empty route and yields no segments.
        if (std::ranges::find(swept, cell) != swept.end()) continue;
        for (const TailRoute& segment : GetTailRoute(cell, route)) {
            AddSegment(segments, segment);
        }
        swept.insert(swept.end(), route.begin(), route.end());
    }
    return segments;
}

}  // namespace TileMerge

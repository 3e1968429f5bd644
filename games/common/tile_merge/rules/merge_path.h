#pragma once

#include <vector>

#include "games/common/rules/tail_route.h"
#include "games/common/tile_merge/rules/board.h"

namespace TileMerge {

/// `NONE` for the same cell, and for two cells that share neither a row nor a column.
MergeMoveDirection GetDirection(Coords start, Coords end);

/// Cuts the path from `start` along `mergeRoute` into straight runs. Each waits for those before it.
std::vector<TailRoute> GetTailRoute(Coords start, const std::vector<Coords>& mergeRoute);

/// Below 0 when `a` lies farther from the root than `b`.
int CompareDistance(const Board::Member& a, const Board::Member& b);

/// The trails along which a group vanishes into its root: one path from each of its loose ends.
/// A segment that two paths share is listed once, with the longer wait.
std::vector<TailRoute> PlanTrails(Board::Group group);

}  // namespace TileMerge

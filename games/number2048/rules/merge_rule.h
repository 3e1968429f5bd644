#pragma once

#include "games/common/rules/merge_move_direction.h"
#include "games/number2048/rules/number_board.h"

/// Which blocks merge, into which of them, and what comes of it.
namespace MergeRule {

/// `start`, then its equal neighbours: left, right, below, above. A lone such neighbour brings its
/// own equal neighbours along. So a match holds one to five blocks.
Blocks MatchList(const Blocks& board, const BoardBlock& start);
/// Every block that is joined to `start` through blocks of its power, `start` first.
Blocks ConnectedGroup(const Blocks& board, const BoardBlock& start);

/// Vadiv 2048's target for a match of two or more: of a pair in one column the upper block, of a
/// pair in one row the higher priority, and otherwise the block that touches all the others.
Coords ShootTarget(const Blocks& match);
/// Drop 2048's: the highest priority among two or five, and otherwise the block that touches all
/// the others. In both games the earlier of two equal priorities wins.
Coords DropTarget(const Blocks& match);

/// One more for each block absorbed.
int MergedPower(const Blocks& match);

/// True for the same cell, too.
bool IsAdjacent(Coords a, Coords b);
MergeMoveDirection GetDirectionFrom(Coords start, Coords end);
/// Negative when `a` has the higher priority.
int ComparePriority(const BoardBlock& a, const BoardBlock& b);

}  // namespace MergeRule

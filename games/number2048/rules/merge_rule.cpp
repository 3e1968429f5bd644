/*
 * Decides which equal blocks merge, into which cell, and with what resulting power. A match from
 * `MatchList` goes to `ShootTarget` or `DropTarget` for its cell and to `MergedPower` for its
 * result. The targets rely on the shape that `MatchList` gives a match: from three blocks up, one
 * of them touches all the others. Nothing here changes the board or keeps state between calls.
 */
#include "games/number2048/rules/merge_rule.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/host/log.h"
#include "games/common/rules/tail_route.h"

namespace MergeRule {
namespace {

constexpr std::size_t PAIR = 2;
constexpr std::size_t LARGEST_MATCH = 5;

/// Left, right, below, above.
constexpr std::array<Coords, 4> NEIGHBOUR_STEPS{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};

// `block` is taken by value because it may be an element of `group`, whose storage `push_back` can
// move while the loop still needs it. Cells off the board need no check as long as no block lies
// there.
void AddEqualNeighbours(const Blocks& board, BoardBlock block, Blocks& group) {
    for (const Coords step : NEIGHBOUR_STEPS) {
        const Coords cell{block.cell.row + step.row, block.cell.col + step.col};
        const BoardBlock* neighbour = NumberBoard::BlockAt(board, cell);
        if (neighbour && neighbour->power == block.power && !NumberBoard::BlockAt(group, cell)) {
            group.push_back(*neighbour);
        }
    }
}

Coords HighestPriority(const Blocks& match) {
    const auto comesFirst = [](const BoardBlock& a, const BoardBlock& b) {
        return ComparePriority(a, b) < 0;
    };
    return std::ranges::min_element(match, comesFirst)->cell;
}

Coords TouchingAll(const Blocks& match) {
    for (const BoardBlock& block : match) {
        // A block counts as adjacent to itself, so it needs no exception here.
        const auto touches = [&](const BoardBlock& other) { return IsAdjacent(block.cell, other.cell); };
        if (std::ranges::all_of(match, touches)) return block.cell;
    }
    LogError("bug, impossible!");
    return HighestPriority(match);
}

}  // namespace

Blocks MatchList(const Blocks& board, const BoardBlock& start) {
    Blocks match{start};
    AddEqualNeighbours(board, start, match);
    // When the start is one end of three equal blocks in a line, the first pass finds the middle
    // one and this pass the far end. The middle block then touches both others and becomes the
    // target.
    if (match.size() == PAIR) AddEqualNeighbours(board, match.back(), match);
    return match;
}

Blocks ConnectedGroup(const Blocks& board, const BoardBlock& start) {
    Blocks group{start};
    // `group` is both the result and the queue, so its size has to be read afresh on each round.
    for (std::size_t index = 0; index < group.size(); ++index) {
        AddEqualNeighbours(board, group[index], group);
    }
    return group;
}

Coords ShootTarget(const Blocks& match) {
    if (match.size() > PAIR) return TouchingAll(match);

    const Coords first = match.front().cell;
    const Coords second = match.back().cell;
    if (first.col != second.col) return HighestPriority(match);
    return first.row > second.row ? first : second;
}

Coords DropTarget(const Blocks& match) {
    return match.size() == PAIR || match.size() == LARGEST_MATCH ? HighestPriority(match)
                                                                 : TouchingAll(match);
}

int MergedPower(const Blocks& match) {
    // Three blocks of power 4 give power 6, so three 16s become a 64. A pair at power 30 stays at
    // 30.
    return std::min(match.front().power + static_cast<int>(match.size()) - 1, NumberBoard::HIGHEST_POWER);
}

bool IsAdjacent(Coords a, Coords b) {
    return std::abs(a.row - b.row) + std::abs(a.col - b.col) <= 1;
}

MergeMoveDirection GetDirectionFrom(Coords start, Coords end) {
    return TailRoute(start.row, start.col, end.row, end.col).direction;
}

int ComparePriority(const BoardBlock& a, const BoardBlock& b) {
    return static_cast<int>(b.priority) - static_cast<int>(a.priority);
}

}  // namespace MergeRule

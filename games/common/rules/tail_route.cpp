/*
 * Describes one straight step of a vanishing tile's trail, with direction and length derived once
 * from its two ends.
 */
#include "games/common/rules/tail_route.h"

#include <cstdlib>

#include <fmt/core.h>

namespace {

constexpr int START_ROW_HASH_FACTOR = 1044;
constexpr int END_ROW_HASH_FACTOR = 102;

// From (1,4) to (3,4) the row step is 2, which gives `MOVE_UP` and a length of 2. The row is
// tested first, so two equal ends fall through to `MOVE_LEFT`.
MergeMoveDirection DirectionOf(int rowStep, int colStep) {
    if (rowStep == 0) return colStep > 0 ? MergeMoveDirection::MOVE_RIGHT : MergeMoveDirection::MOVE_LEFT;
    if (colStep == 0) return rowStep > 0 ? MergeMoveDirection::MOVE_UP : MergeMoveDirection::MOVE_DOWN;
    return MergeMoveDirection::NONE;
}

}  // namespace

TailRoute::TailRoute(int r1, int c1, int r2, int c2)
    : startRow(r1),
      startCol(c1),
      endRow(r2),
      endCol(c2),
      direction(DirectionOf(r2 - r1, c2 - c1)),
      length(std::abs(r2 - r1) + std::abs(c2 - c1)) {}

bool TailRoute::Equals(const TailRoute& other) const {
    return startRow == other.startRow && startCol == other.startCol && endRow == other.endRow &&
           endCol == other.endCol;
}

int TailRoute::GetHashCode() const {
    // Columns are left out, so routes that differ only in them share a hash; equal routes still
    // hash alike, as `Equals` needs.
    return startRow * START_ROW_HASH_FACTOR + endRow * END_ROW_HASH_FACTOR;
}

std::string TailRoute::ToString() const {
    return fmt::format("From ({},{}) To ({},{})", startRow, startCol, endRow, endCol);
}

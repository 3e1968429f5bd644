#pragma once

#include <algorithm>
#include <string>

#include "games/common/rules/merge_move_direction.h"

/// One straight segment of the path along which a tile vanishes. Its end is nearer the merge target.
struct TailRoute {
    int startRow;
    int startCol;
    int endRow;
    int endCol;
    /// `MOVE_LEFT` when both ends are the same cell.
    MergeMoveDirection direction;
    /// Steps from start to end.
    int length;
    /// Steps that the segment's trail waits before it shrinks.
    int waitLength = 0;

    TailRoute(int r1, int c1, int r2, int c2);

    /// Only lengthens the wait.
    void SetDelayLength(int len) { waitLength = std::max(waitLength, len); }
    int GetDelayLength() const { return waitLength; }

    /// Only the two ends count.
    bool Equals(const TailRoute& other) const;
    bool operator==(const TailRoute& other) const { return Equals(other); }
    int GetHashCode() const;
    std::string ToString() const;
};

#pragma once

#include "games/common/rules/tail_route.h"

/// From a hexagon to its neighbours, clockwise.
enum class HexDirection {
    NONE = 0,
    UP_RIGHT = 1,
    RIGHT = 2,
    DOWN_RIGHT = 3,
    DOWN_LEFT = 4,
    LEFT = 5,
    UP_LEFT = 6
};

/// A segment of a trail on Zanth's board. It follows the rules of a `TailRoute` without being one.
struct TailRouteHex : private TailRoute {
    using TailRoute::TailRoute;

    using TailRoute::direction, TailRoute::length, TailRoute::waitLength;
    using TailRoute::endCol, TailRoute::endRow, TailRoute::startCol, TailRoute::startRow;
    using TailRoute::GetDelayLength, TailRoute::GetHashCode, TailRoute::SetDelayLength, TailRoute::ToString;

    /// Only a `TailRoute` with the same ends is equal to it, and never one of its own kind.
    using TailRoute::Equals;
    static bool Equals(const TailRouteHex& /*other*/) { return false; }
};

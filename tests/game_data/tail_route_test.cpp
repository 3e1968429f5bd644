/*
 * Checks that a route derives its direction and length from its two cells, and that its wait is
 * kept apart from its identity.
 */
#include "games/common/rules/tail_route.h"

#include <tuple>
#include <vector>

#include <gtest/gtest.h>

namespace {

using enum MergeMoveDirection;

TEST(TailRoute, TakesItsDirectionAndLengthFromItsEnds) {
    // The ends are given as row, column, row, column, and a higher row means up. A route to its
    // own cell counts as left with length 0. A diagonal has no direction, and its length adds both
    // distances: 1 + 1 = 2.
    for (const auto& [route, direction, length] :
         std::vector<std::tuple<TailRoute, MergeMoveDirection, int>>{{{0, 0, 4, 0}, MOVE_UP, 4},
                                                                     {{3, 1, 2, 1}, MOVE_DOWN, 1},
                                                                     {{2, 1, 2, 3}, MOVE_RIGHT, 2},
                                                                     {{2, 3, 2, 0}, MOVE_LEFT, 3},
                                                                     {{2, 3, 2, 3}, MOVE_LEFT, 0},
                                                                     {{1, 3, 2, 2}, NONE, 2}}) {
        EXPECT_EQ(route.direction, direction) << route.ToString();
        EXPECT_EQ(route.length, length) << route.ToString();
    }
}

TEST(TailRoute, ItsWaitOnlyGrowsAndIsNoPartOfItsIdentity) {
    TailRoute route(1, 2, 3, 2);
    // The longer wait wins, so the later 2 leaves the 5 in place.
    route.SetDelayLength(5);
    route.SetDelayLength(2);
    EXPECT_EQ(route.GetDelayLength(), 5);
    EXPECT_EQ(route, TailRoute(1, 2, 3, 2));
    EXPECT_NE(route, TailRoute(1, 2, 3, 4));
    EXPECT_EQ(route.GetHashCode(), 1350);
    EXPECT_EQ(route.ToString(), "From (1,2) To (3,2)");
}

}  // namespace

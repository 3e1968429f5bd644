/*
 * Tests the trail that a hexagon leaves in a launched game, from its place, size and colour to its
 * removal, and separately how routes are compared.
 */
#include "games/extras/zanth/hex_tail_sc.h"
#include "games/extras/zanth/tail_route_hex.h"
#include "tests/support/app_fixture.h"

using HexTrail = AppFixture;

TEST_F(HexTrail, StandsOnAHexagonAndShrinksAway) {
    Launch("GameZanth");
    auto& trail = Get("mergeLayer").Add<GameZanth::HexTailSc>();
    trail.InitTailAnimation(4, 7, 3, 10, MergeMoveDirection::MOVE_LEFT);
    EXPECT_EQ(trail.WorldPosition(), Where("gridBgLayer/4_7"));
    // The length comes to 300 + 72.5 - 40 = 332.5.
    EXPECT_EQ(Get("tailLayer/t2").Size(), (Vec2{29, 2 * 150 + 72.5F - 40}));
    EXPECT_EQ(Get<Image>("baseBlock").Color(), Rgba::FromHex(0x8491A7));

    EXPECT_FLOAT_EQ(trail.StartAnimation(0.2F), 0.5F);
    // Waits a little longer than the 0.5 seconds that StartAnimation returned.
    Wait(0.6);
    EXPECT_FALSE(Has("MergeTrail"));
}

TEST_F(HexTrail, ARouteEqualsOnlyASquareRouteWithItsEnds) {
    const TailRouteHex route(3, 2, 3, 6);
    // The row stays 3 while the column grows from 2 to 6, hence to the right.
    EXPECT_EQ(route.direction, MergeMoveDirection::MOVE_RIGHT);
    EXPECT_EQ(route.ToString(), "From (3,2) To (3,6)");
    EXPECT_TRUE(route.Equals(TailRoute(3, 2, 3, 6)));
    EXPECT_FALSE(route.Equals(TailRoute(3, 2, 3, 4)));
    // Same ends, yet unequal: the kind of route passed in matters too.
    EXPECT_FALSE(route.Equals(TailRouteHex(3, 2, 3, 6)));
}

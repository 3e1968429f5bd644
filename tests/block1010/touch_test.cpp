/*
 * Drives the tray and the board with a finger and checks what is lifted, previewed, dropped,
 * turned or dimmed. Each test lays out a saved game with Continue, acts through touches or the
 * player helper, and reads the scene or the saved keys. Animations need a Wait before their end
 * state holds.
 */
#include "tests/block1010/block_fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

using BlockTouch = BlockFixture;

TEST_F(BlockTouch, AShapeLiftsPreviewsAndLandsOrReturns) {
    // The tray is saved as slot, shape id and colour, so slot 0 holds shape 2 in colour 1.
    Continue([](int row, int col) { return row == 5 && col == 5; }, "0,2,1,1,1,2");
    const Vec2 finger = Where("Shape_0") + Vec2{100, -40};
    TakeSounds();
    Down(finger);
    Wait(0.2);
    EXPECT_NEAR((Where("Shape_0") - finger - Vec2{0, 350}).Length(), 0, 0.01);
    EXPECT_THAT(TakeSounds(), ElementsAre("pick"));
    Move(finger - Vec2{0, 300});
    Up();
    Wait(0.2);

    // Shape 2 is two cells wide: from column 4 it would cover the filled cell at 5, 5, from column
    // 3 it just fits.
    player.Hold(0, {5, 4});
    EXPECT_THAT(Previews(), IsEmpty());
    Up();
    Wait(0.2);
    EXPECT_EQ(Shape(0).Position(), (Vec2{-330, 0}));

    player.Hold(0, {5, 3});
    EXPECT_THAT(Previews(), ElementsAre("5_3", "5_4"));
    Up();
    EXPECT_THAT(Previews(), IsEmpty());
    EXPECT_EQ(SavedText("KEY_1010_BOARD"), "5,5,5,5,3,1,5,4,1");
    EXPECT_EQ(SavedText("KEY_1010_SHAPE"), "1,1,2");

    player.Drop(1, {0, 0});
    EXPECT_EQ(Get("shapeLayer").ChildCount(), 3) << "the tray is refilled with the last drop";
    EXPECT_TRUE(player.MakeMove());
    EXPECT_EQ(Get("shapeLayer").ChildCount(), 2) << "a shape can be taken while it still slides in";
}

TEST_F(BlockTouch, ATapTurnsAShapeAndADragLiftsIt) {
    Continue(Empty, "1,1104,3");
    const Vec2 at = Where("Shape_1");
    Down(at);
    // Nine units of travel still count as a tap, ten as a drag.
    Move(at + Vec2{9, 0});
    Up();
    Tap(at);
    Wait(0.4);
    EXPECT_EQ(SavedText("KEY_1010_SHAPE"), "1,1101,3") << "the tap during the turn is ignored";

    Down(at);
    Move(at + Vec2{10, 0});
    EXPECT_TRUE(Shape(1).IsSelected());
}

TEST_F(BlockTouch, OnlyAShapeThatFitsInNoTurnIsDimmed) {
    Continue([](int row, int col) { return Chequered(row, col) && !(row == 1 && col == 0); },
             "0,6,0,1,3501,1,2,3401,2");
    EXPECT_THAT((std::array{ShowsHammer(0), ShowsHammer(1), ShowsHammer(2)}), ElementsAre(true, true, false));
    EXPECT_TRUE(Shape(2).IsEnabled());

    Down(Where("Shape_0"));
    EXPECT_FALSE(Shape(0).IsSelected());
}

TEST_F(BlockTouch, AReturnThatAnotherPickCutsShortStillEndsInTheSlot) {
    Continue(Empty, "0,19,0,1,1,1");
    player.Drop(0, {9, 9});
    // No Wait comes before this touch, so the first shape is still on its way back when the second
    // is picked.
    Down(Where("Shape_1"));
    Wait(0.2);
    EXPECT_EQ(Shape(0).Position(), (Vec2{-330, 0}));
    EXPECT_EQ(Shape(0).GetBlockLayer().ChildAt(0).Position(), Shape(0).GetBlockPosInShape({0, 0}));
}

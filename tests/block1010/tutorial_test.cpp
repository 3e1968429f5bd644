/*
 * Plays the guided opening of the block puzzle up to the shape won at its end. It checks that
 * other moves are refused, that following the hand works, that leaving before collecting starts
 * the tutorial again, and that collecting leads into a normal saved game.
 */
#include "tests/block1010/block_fixture.h"

using testing::ElementsAre;

class BlockTutorial : public BlockFixture {
protected:
    // Once a shape is collected the tutorial is skipped, so the list is emptied before a test
    // launches.
    BlockTutorial() { GetStore().SetString("KEY_1010_UNLOCK_SHAPES", ""); }

    void PlayToTheReward() {
        Launch(SCENE);
        for (int drop = 0; drop < 2; ++drop) {
            ASSERT_TRUE(player.MakeMove());
            Wait(2);
        }
        WaitFor("DialogFirstShape");
    }
};

TEST_F(BlockTutorial, TakesOnlyTheMarkedMove) {
    Launch(SCENE);
    EXPECT_EQ(Text("guideTitle"), "Welcome to block puzzle");
    EXPECT_FALSE(Has("OnClickOptions"));

    // One wrong shape and one wrong cell: both must leave the blocks and the marked cells as they
    // were.
    player.Drop(2, {7, 0});
    player.Drop(0, {6, 0});
    Wait(0.5);
    EXPECT_EQ(Blocks(), 23);
    EXPECT_THAT(Previews(), ElementsAre("1_8", "2_8", "3_8"));

    player.Drop(0, {1, 8});
    Wait(2);
    EXPECT_EQ(Text("textCurrent"), "100");
    EXPECT_EQ(Text("guideDesc"), "Now, try this one");
    EXPECT_THAT(Previews(), ElementsAre("2_9", "3_9", "4_7", "4_8", "4_9"));
    EXPECT_EQ(SavedText("KEY_1010_BOARD"), "");
}

TEST_F(BlockTutorial, APointerThatFollowsTheHandGetsThrough) {
    Launch(SCENE);
    for (int step = 0; step < 2; ++step) {
        WaitFor("guideCursor/Hand");
        // The player watches one round of the hand, and copies the next.
        Wait(2.4);
        Down(Where("guideCursor/Hand"));
        for (int frame = 0; frame < 110; ++frame) {
            Move(Where("guideCursor/Hand"));
        }
        Up();
        Wait(0.5);
    }
    WaitFor("DialogFirstShape");
}

TEST_F(BlockTutorial, RepeatsUntilItsShapeIsCollectedAndThenPlaysOn) {
    PlayToTheReward();
    PlayToTheReward();
    EXPECT_EQ(Text("textCurrent"), "480");
    EXPECT_EQ(Text("textCombo"), "Combo ×2!");

    Press("OnClickCollect");
    Wait(1.1);
    EXPECT_EQ(GetStore().GetString("KEY_1010_UNLOCK_SHAPES"), "1100");
    EXPECT_EQ(SavedText("KEY_1010_SHAPE"), "2,14,5,0,1101,2");
    EXPECT_EQ(Shape(0).Position(), (Vec2{-330, 0}));
    EXPECT_FALSE(Has("OnClickQuest/Corner"));

    player.Drop(0, {8, 0});
    Launch(SCENE);
    EXPECT_FALSE(Has("guidePanel"));
    EXPECT_EQ(Text("textCurrent"), "480");
    // Two blocks remain from the tutorial and shape 1101 adds four. No line is cleared, so the
    // score above stays at 480.
    EXPECT_EQ(Blocks(), 2 + 4);
}

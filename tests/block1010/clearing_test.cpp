/*
 * Plays drops that complete a line and checks the wave, the points and the saved score while
 * further drags, drops, checks or relaunches cut into the clearing. Most boards lack only the
 * first cell of row 0, so one single block fills a line worth 100.
 */
#include "tests/block1010/block_fixture.h"

class BlockClearing : public BlockFixture {
protected:
    static constexpr const char* SINGLES = "0,1,0,1,1,1,2,1,2";

    static bool OpenRow(int row, int col) { return row == 0 && col > 0; }
};

TEST_F(BlockClearing, ALineGoesAsAWaveFromTheDrop) {
    Continue(OpenRow, SINGLES);
    player.Drop(0, {0, 0});
    // The wave starts after 0.15 seconds and moves one cell every 0.06. The extra half step falls
    // between the fifth cell's going and the sixth's.
    Wait(0.15 + 4.5 * 0.06);
    EXPECT_FALSE(Has("blockLayer/0_4"));
    EXPECT_TRUE(Has("blockLayer/0_5"));
    EXPECT_EQ(Text("effectLayer/scoreText"), "10");

    Wait(2.5);
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Get("effectLayer").ChildCount(), 0);
    EXPECT_EQ(Text("textCurrent"), "100");
    EXPECT_EQ(Text("textBest"), "100");
    EXPECT_EQ(SavedInt("KEY_DAILY_BEST_"), 100);
}

TEST_F(BlockClearing, ADragRightAfterTheDropDoesNotKeepItsLine) {
    Continue(OpenRow, SINGLES);
    player.Drop(0, {0, 0});
    player.Hold(1, {7, 7});
    Wait(2);
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(SavedInt("KEY_1010_SCORE"), 100);
}

TEST_F(BlockClearing, ALineMayCrossOneThatIsStillBeingCleared) {
    Continue([](int row, int col) { return OpenRow(row, col) || (col == 9 && row < 9); }, SINGLES);
    player.Drop(0, {0, 0});
    Wait(0.1);
    player.Drop(1, {9, 9});
    Wait(2);
    EXPECT_EQ(Blocks(), 0);
    // The row pays 100 and the column 90, because the crossing cell (0, 9) is paid for only once.
    EXPECT_EQ(SavedInt("KEY_1010_SCORE"), 190);
}

TEST_F(BlockClearing, TheTurnEndsOnceTheBoardHasSettled) {
    Continue(ChequeredOverOpenRow, "0,1,0,1,1,1,2,19,2");
    player.Drop(0, {0, 0});
    player.Drop(1, {5, 5});
    WaitFor("KnockDialog");
    EXPECT_FALSE(Has("blockLayer/0_9"));
    EXPECT_EQ(SavedInt("KEY_DAILY_BEST_"), 100);
}

TEST_F(BlockClearing, AnEarlierDropsCheckDoesNotJudgeALaterDropsFullLine) {
    // With 3 stored here no hammer is offered, so a wrong verdict would end the game outright.
    SetSavedInt("KEY_1010_STAR_REVIVE", 3);
    // The last shape finds room only after row 0 has been cleared. A check left over from the
    // first drop must not judge the board while that row is still full.
    Continue(ChequeredOverOpenRow, "0,1,0,1,1,1,2,8,2");
    player.Drop(0, {5, 5});
    const Vec2 grip = Where("Shape_1");
    Down(grip);
    // A held shape rides above the finger, so the finger stops 350 below the target cell.
    Move(Where("gridBgLayer/0_0") - Vec2{0, 350});
    RunFrames(5);
    Up();
    ASSERT_TRUE(Has("blockLayer/0_0"));
    Wait(5);
    EXPECT_EQ(SavedInt("KEY_1010_GAMEOVER"), 0);
    EXPECT_TRUE(player.MakeMove());
}

TEST_F(BlockClearing, LeavingAtAnyMomentOfAClearKeepsItsPoints) {
    // These moments fall before the wave, at its start, twice during it and after its last cell,
    // which goes at about 0.69 seconds.
    for (const double seconds : {0.0, 0.15, 0.2, 0.5, 1.0}) {
        Continue(OpenRow, SINGLES, 700);
        player.Drop(0, {0, 0});
        Wait(seconds);
        Launch(SCENE);
        Wait(2);
        EXPECT_EQ(Blocks(), 0) << seconds;
        EXPECT_EQ(Text("textCurrent"), "800") << seconds;
        EXPECT_EQ(Text("textBest"), "800") << seconds;
    }
}

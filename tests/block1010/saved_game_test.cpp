/*
 * Saves games, leaves them in different ways and checks what comes back: the same position, a new
 * game where the old one had ended or was damaged, and the best score in either case. The last
 * test plays a whole game and relaunches it along the way to compare the screen with the store.
 */
#include "tests/block1010/block_fixture.h"

using BlockSavedGame = BlockFixture;

TEST_F(BlockSavedGame, HomeAndARelaunchContinueItAndRestartDoesNot) {
    Continue(Empty, "0,10,4,1,1102,5,2,14,0", 340);
    // The drop completes no line, so the score stays at 340, and slot 2 disappears from the saved
    // shapes.
    player.Drop(2, {3, 3});
    const std::string board = Tree("blockLayer");
    const auto expectSameGame = [&] {
        EXPECT_EQ(Tree("blockLayer"), board);
        EXPECT_EQ(SavedText("KEY_1010_SHAPE"), "0,10,4,1,1102,5");
        EXPECT_EQ(ShapeId(1), 1102);
        EXPECT_EQ(Text("textCurrent"), "340");
    };
    const auto choose = [&](const char* option) {
        Press("OnClickOptions");
        Wait(SLIDE);
        Press(option);
        Wait(0.1);
    };

    choose("OnClickHome");
    Press("OnPlay1010");
    Wait(0.1);
    expectSameGame();
    Launch(SCENE);
    expectSameGame();

    choose("OnClickRestart");
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Text("textCurrent"), "0");
    // The best score is stored apart from the game, so a restart leaves it alone.
    EXPECT_EQ(Text("textBest"), "340");
}

TEST_F(BlockSavedGame, OneInWhichNothingFitsGetsItsOfferAndLeavingThatEndsIt) {
    // One of three hammers is used, so the offer shows two left.
    SetSavedInt("KEY_1010_REVIVE_TIME", 1);
    Continue(Chequered, "2,14,0", 900);
    EXPECT_EQ(Text("KnockDialog/titleText"), "No Move");
    EXPECT_EQ(Text("hammerLeftText"), "2×");

    // Relaunching with the offer open counts as giving up: the score and the hammers used start
    // again from 0.
    Launch(SCENE);
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(SavedInt("KEY_1010_SCORE"), 0);
    EXPECT_EQ(SavedInt("KEY_1010_REVIVE_TIME"), 0);
}

TEST_F(BlockSavedGame, ADamagedOneGivesANewGame) {
    // An unknown shape, an incomplete triple and text that is no number. Each must be reported and
    // must discard the sound board along with it.
    for (const char* shapes : {"0,4711,0", "0,1", "x"}) {
        Continue(Chequered, shapes, 900);
        EXPECT_FALSE(TakeErrors().empty()) << shapes;
        EXPECT_EQ(Blocks(), 0);
        EXPECT_EQ(Get("shapeLayer").ChildCount(), 3);
        EXPECT_EQ(Text("textCurrent"), "0");
        EXPECT_EQ(Text("textBest"), "900");
    }
}

TEST_F(BlockSavedGame, TheScoreStopsAtTheLargestNumber) {
    constexpr int LARGEST = std::numeric_limits<int>::max();
    // The cleared line is worth 100 but only 25 fit below the limit, so the sum must stop there
    // instead of overflowing.
    Continue(ChequeredOverOpenRow, "0,1,0,1,1,1", LARGEST - 25);
    player.Drop(0, {0, 0});
    Wait(2);
    EXPECT_EQ(SavedInt("KEY_1010_SCORE"), LARGEST);
}

TEST_F(BlockSavedGame, AWholeGameKeepsItsStoreInStepAndReachesItsEnd) {
    GetStore().SetString("KEY_1010_UNLOCK_SHAPES", "1100,1700,2200,2500,2800,2900,3200,3600");
    SetAds(AdMode::REWARD);
    Launch(SCENE);
    int moves = 0;
    // The cap on steps keeps a game that never ends from hanging the test.
    for (int step = 0; step < 5000 && !Has("DialogOver1010"); ++step) {
        if (player.MakeMove()) {
            ++moves;
            // Waits of 0 to 0.3 seconds let the next move fall at different moments of a clearing.
            Wait(0.1 * (moves % 4));
        } else if (const Node* offer = Find(Has("BonusDialog") ? "OnClickGet" : "OnWatchAd")) {
            Wait(SLIDE);
            Press(*offer);
            Wait(2);
        } else {
            Wait(0.2);
        }
        // The game is relaunched when the count of moves ends in 9, unless it is already over.
        if (moves % 10 != 9 || SavedInt("KEY_1010_GAMEOVER") == 1) continue;
        const int stored = SavedInt("KEY_1010_SCORE");
        Launch(SCENE);
        ASSERT_EQ(Text("textCurrent"), std::to_string(stored));
        // Moves the count off the 9, so the next step does not relaunch again.
        moves += 1;
    }
    ASSERT_TRUE(Has("DialogOver1010"));
    EXPECT_GT(moves, 20);
    // Each hammer offer was taken by video, so all three are used before the game can end.
    EXPECT_EQ(SavedInt("KEY_1010_REVIVE_TIME"), 3);
}

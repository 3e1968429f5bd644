/*
 * Plays the shooting game through its touches and buttons and checks the board, the coins and the
 * stored text. A test sets up a board and the power of the waiting block with Continue, shoots or
 * uses a booster, and lets the turn finish with Settle before it compares pictures. Tests that act
 * in the middle of a turn run a set number of frames or seconds instead, so they depend on the
 * timing of the animations. Pictures start at row 6, the edge that blocks fly to, and use letters
 * above 9, so b is power 11.
 */
#include "tests/number2048/number_fixture.h"

namespace {

using testing::ElementsAre;

TEST_F(Vadiv, TheAimFollowsThePointerAndNoShotLeavesBesideTheBoardOrIntoAFullColumn) {
    const Picture board{"23...", "3....", "2....", "3....", "2....", "3....", "2...."};
    Continue(board, 5);
    // The pointer is in row 0, but the target shows where the shot would land: row 6 of column 1
    // is taken, so it is row 5. Its text is 32 because the waiting power is 5.
    Down(player.PositionOf({0, 1}));
    Wait(0.5);
    EXPECT_EQ(Where("numberTarget"), player.PositionOf({5, 1}));
    EXPECT_EQ(Text("numberTarget"), "32");
    EXPECT_FLOAT_EQ(Get("numberTarget").Opacity(), 0.3F);
    EXPECT_EQ(Get("highlightCol").Size(), (Vec2{164, 1190}));

    Move(player.PositionOf({0, 4}));
    EXPECT_EQ(Where("numberTarget"), player.PositionOf({6, 4}));
    // The board ends at x = 425, so here the target vanishes and the release shoots nothing.
    // Column 0 holds seven blocks and refuses the next shot.
    Move({426, 0});
    EXPECT_EQ(Get("numberTarget").Opacity(), 0);
    Up();
    Turn(0);
    EXPECT_EQ(Board(), board);

    Drag(Where("currentBlock"), player.PositionOf({3, 1}));
    Settle();
    EXPECT_EQ(Board()[1], "35...");
}

TEST_F(Vadiv, AMergeShowsAtOnceScoresAfterItsTrailAndTheNextOneWaits) {
    Continue({"2", "1"}, 1);
    player.Play(0);
    // The 1 lands in row 4 and merges upwards into row 5. The new 2 shows at once, but it does not
    // yet join the 2 above it.
    RunFrames(6);
    EXPECT_EQ(Board(), (Picture{"2....", "2...."}));
    EXPECT_EQ(Where("MergeTrail"), player.PositionOf({5, 0}));
    // This shot comes during the merges and is dropped: column 4 stays empty and only one shoot
    // sound is heard.
    player.Play(4);

    RunFrames(21);
    // The score follows the trail: it is still 0 after 21 frames and 4, the value of power 2, one
    // frame later. The second merge takes place six frames after that.
    EXPECT_EQ(Text("currentText"), "0");
    RunFrames(1);
    EXPECT_EQ(Text("currentText"), "4");
    RunFrames(5);
    EXPECT_EQ(Board().size(), 2U);
    RunFrames(1);
    EXPECT_EQ(Board().size(), 1U);
    Settle();
    EXPECT_EQ(Board(), Picture{"3...."});
    EXPECT_THAT(TakeSounds(), ElementsAre("shoot", "merge", "merge"));
}

// Adds the gestures for the boosters. Knock lets 0.7 seconds pass after its tap, while Swap
// returns right after the second tap, so a caller has to settle the board itself before it
// compares it.
class VadivBoosters : public Vadiv {
protected:
    void TapCell(Coords cell) { Tap(player.PositionOf(cell)); }

    void Knock(Coords cell) {
        Press("OnClickGoodsKnock");
        TapCell(cell);
        Wait(0.7);
    }

    void Swap(Coords first, Coords second) {
        Press("OnClickGoodsSwap");
        TapCell(first);
        TapCell(second);
    }

    bool CanUndo() const { return Get<Button>("OnClickGoodsUndo").IsEnabled(); }
};

TEST_F(VadivBoosters, UndoHandsTheShotBackAndIsSaved) {
    Continue({"3"}, 5);
    EXPECT_FALSE(CanUndo());
    Turn(2);
    Open("OnClickGoodsUndo");
    EXPECT_EQ(Coins(), 225);
    EXPECT_EQ(Where("currentBlock"), Where("currentBlockContainer"));
    // A stored block is its row, column and power. The next info holds the waiting power and the
    // one after it, which is why the block that follows the 5 reads 2.
    EXPECT_EQ(StoredText("KEY_BOARD_"), "6,0,3");
    EXPECT_EQ(StoredText("KEY_NEXT_INFO_"), "5,1");
    EXPECT_FALSE(CanUndo());

    Turn(1);
    EXPECT_EQ(Board(), Picture{"35..."});
    EXPECT_EQ(Text("currentBlock"), "2");
}

TEST_F(VadivBoosters, WhateverChangesTheBoardEndsTheUndo) {
    SetCoins(1000);
    const std::vector<std::function<void()>> changes{
        [this] {
            Knock({6, 0});
        },
        [this] {
            Swap({6, 0}, {5, 0});
        },
        [this] { player.Play(2); },  // The 2 that comes next merges there.
    };
    for (const auto& change : changes) {
        Continue({"3.1"}, 5);
        Turn(0);
        // A shot that merges nothing can be undone. Without this check, the expectation below
        // could pass although the change had no effect.
        ASSERT_TRUE(CanUndo());
        change();
        Settle();
        EXPECT_FALSE(CanUndo());
    }

    // The 7 fills 0,0, the last free cell, and has no equal neighbour, so the game stops and
    // offers to go on for coins.
    Continue({"23232", "32323", "23232", "32323", "23232", "32323", ".3232"}, 7);
    Turn(0);
    Press("OnClickUseCoin");
    player.Settle();
    EXPECT_FALSE(CanUndo());
}

TEST_F(VadivBoosters, TheHammerStrikesOnceAndTheBoardSettlesAroundTheWaitingBlock) {
    Continue({"52", "24"}, 6);
    Press("OnClickGoodsKnock");
    EXPECT_EQ(Text("goodsTitle"), "Use Hammer");
    // An empty cell is no target: the hammer stays in hand and nothing is paid.
    TapCell({0, 4});
    Wait(1);
    EXPECT_EQ(Coins(), 300);

    // The strike removes the 5. Neither the second tap nor the shot during the turn has any
    // effect. The 2 below rises to 6,0 and merges with its neighbour into a 3, and then the 4
    // rises beside it.
    TapCell({6, 0});
    Wait(0.3);
    TapCell({5, 1});
    Wait(0.4);
    player.Play(4);
    Settle();
    EXPECT_EQ(Board(), Picture{"34..."});
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(StoredText("KEY_NEXT_INFO_"), "6,1");
    EXPECT_EQ(StoredText("KEY_BOARD_"), "6,1,4,6,0,3");
}

TEST_F(VadivBoosters, ASwapNeedsTwoBlocksAndTheChosenOneOnlyDeselects) {
    Continue({"25.2"}, 6);
    Swap({6, 1}, {6, 1});
    EXPECT_FALSE(Has("selectedFrame"));
    EXPECT_EQ(Coins(), 300);

    // After the swap the row reads 2, 2, empty, 5, and the two 2s merge into a 3 at 6,1.
    TapCell({6, 3});
    EXPECT_TRUE(Has("6_3/selectedFrame"));
    TapCell({6, 1});
    Settle();
    EXPECT_EQ(Board(), Picture{".3.5."});
    EXPECT_EQ(Coins(), 175);
}

TEST_F(VadivBoosters, ABlockThatWaitsTwiceIsNotExaminedOnceItIsGone) {
    // The swap queues both blocks. The first merges into the second, which is thus queued twice, and
    // is then itself taken by the block above it.
    Continue({"3", "2", "2"}, 6);
    Swap({5, 0}, {4, 0});
    Settle();
    EXPECT_EQ(Board(), Picture{"4...."});
    EXPECT_TRUE(TakesMoves());
}

TEST_F(VadivBoosters, AQuitJustAfterPayingKeepsTheMoveAndTheRelaunchFinishesItsTurn) {
    struct Case {
        std::function<void()> use;
        int price;
        Picture settled;
        const char* score;
    };
    // Each case starts from the row 527.6 with a 2 under the 5. Knocking out the 5 lets that 2
    // rise beside the other 2, and the merge scores 8. Swapping the 5 with the 2 also makes a
    // pair, this time in column 0.
    const std::vector<Case> cases{
        {[this] {
             Knock({6, 0});
         },
         100,
         {"3.7.6"},
         "8"},
        {[this] {
             Swap({6, 0}, {6, 2});
         },
         125,
         {"725.6", "2...."},
         "0"},
        {[this] {
             Swap({6, 0}, {6, 1});
         },
         125,
         {"357.6"},
         "8"},
        {[this] { Press("OnClickGoodsUndo"); }, 75, {"527..", "2...."}, "0"},
    };
    for (const Case& c : cases) {
        // The balance is exactly the price, so a final balance of 0 shows that the relaunch
        // neither charges again nor pays back.
        SetCoins(c.price);
        GetStore().SetInt(Key("KEY_SCORE_"), 0);
        Continue({"527", "2"}, 6);
        Turn(4);
        c.use();
        const std::string waiting = Text("currentBlock");
        Enter();
        Settle();
        EXPECT_EQ(Coins(), 0);
        EXPECT_EQ(Board(), c.settled);
        EXPECT_EQ(Text("currentText"), c.score);
        EXPECT_EQ(Text("currentBlock"), waiting);

        // The turn is finished by now, so a further entry has nothing to resume and takes moves at
        // once.
        Enter();
        EXPECT_TRUE(TakesMoves());
    }
}

TEST_F(VadivBoosters, ATurnFinishedAfterAQuitCountsItsDailyBlockOnce) {
    constexpr const char* DAILY_2048 = "KEY_DAILY_NUMBER_GET_11Shoot_2048";
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "with a quit" : "without");
        GetStore().SetInt(DAILY_2048, 0);
        GetStore().SetInt(Key("KEY_SCORE_"), 0);
        Continue({"a5a"}, 6);
        Swap({6, 1}, {6, 2});
        if (quit) {
            // Stops at the first frame in which the daily block is counted. The check below makes
            // sure that cells still wait at that moment, since only then could the resumed turn
            // count the block twice. The limit of 300 frames ends the loop if the count never
            // comes.
            for (int frame = 0; GetStore().GetInt(DAILY_2048) == 0; ++frame) {
                ASSERT_LT(frame, 300);
                RunFrames(1);
            }
            ASSERT_NE(StoredText("KEY_UNSETTLED_CELLS_"), "");
            Enter();
        }
        Settle();
        EXPECT_EQ(Board(), Picture{".b5.."});
        EXPECT_EQ(StoredInt("KEY_SCORE_"), 2048);
        EXPECT_EQ(GetStore().GetInt(DAILY_2048), 1);
    }
}

TEST_F(VadivBoosters, CancellingIsFreeAndAShortBalanceIsRefused) {
    SetCoins(125);
    Continue({"25"}, 6);
    Press("OnClickGoodsKnock");
    Press("OnCancelGoods");
    Press("OnClickGoodsSwap");
    TapCell({6, 0});
    Press("OnCancelGoods");
    EXPECT_FALSE(Has("selectedFrame") || Has("useGoodsLayer"));
    EXPECT_EQ(Coins(), 125);

    for (const auto& [button, price] :
         {std::pair{"OnClickGoodsUndo", 75}, {"OnClickGoodsKnock", 100}, {"OnClickGoodsSwap", 125}}) {
        SetCoins(price - 1);
        Continue({"25"}, 6);
        // The shot gives the undo something to take back, so the refusal can only come from the
        // missing coin.
        Turn(4);
        Open(button);
        EXPECT_EQ(Text("msgText"), "Not enough coins...") << button;
        EXPECT_EQ(Board(), Picture{"25..6"});
        EXPECT_TRUE(TakesMoves() && !Has("useGoodsLayer"));
    }
}

TEST_F(VadivBoosters, TheGameResumesWhenTheWatchDialogOutlastsABoostersTurn) {
    Continue({"25"}, 6);
    Knock({6, 0});
    Press("OnClickCoinItem");
    // The booster's turn ends while the dialog is open, and the dialog alone now holds the game
    // back.
    Wait(2);
    EXPECT_FALSE(TakesMoves());
    Open("DialogWatchAd/OnClickClose");
    EXPECT_TRUE(TakesMoves());
}

TEST_F(VadivBoosters, ADialogThatClosesDuringABoostersTurnLetsNoShotIn) {
    Continue({"25"}, 6);
    Press("OnClickGoodsKnock");
    TapCell({6, 0});
    // The return to the foreground opens the options during the turn. Closing them must not
    // release the game before the board has settled.
    Background();
    Foreground();
    Wait(0.7);
    Press("OptionsDialog/OnClickClose");
    EXPECT_FALSE(TakesMoves());
    Settle();
    EXPECT_EQ(Board(), Picture{".5..."});
}

TEST_F(Vadiv, TheCoinVideoPaysAndItsEndIsNoReasonToPause) {
    SetAds(AdMode::REWARD);
    Continue({"2"}, 6);
    Wait(1);
    Press("OnClickWatchCoin");
    Wait(4);
    EXPECT_EQ(Coins(), 400);
    EXPECT_TRUE(TakesMoves());
}

}  // namespace

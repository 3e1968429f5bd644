/*
 * Drives games into positions where nothing fits and follows what comes next: hammers paid with
 * coins or a video, the bonus for passing a score, and the game over panel. Many cases overlap two
 * of these, so the exact waits decide which one is still under way when the next begins.
 */
#include "tests/block1010/block_fixture.h"

/// The hammers, the score bonus and the game over, and the ways in which they meet.
class BlockEnding : public BlockFixture {
protected:
    /// The next drop passes 2500 points, and leaves only a shape that fits nowhere.
    void DropIntoBonusAndDeadEnd() {
        // Clearing row 0 adds 100, which takes 2410 to 2510. Shape 19 is then the only one left.
        Continue(ChequeredOverOpenRow, "0,1,0,2,19,4", 2410);
        player.Drop(0, {0, 0});
    }
    void Choose(const std::string& button) {
        // The dialog has to finish sliding in before its button is pressed.
        Wait(SLIDE);
        Press(button);
    }
    int Coins() { return GetStore().GetInt("KEY_GOODS_COIN", 300); }
};

TEST_F(BlockEnding, ThreeHammersAtRisingPricesAndThenNoMore) {
    SetAds(AdMode::REWARD);
    Continue(Chequered, "0,19,3,1,15,4,2,14,5");
    EXPECT_EQ(Text("starNeedText"), "×100");
    Choose("OnClickUseStar");
    Wait(KNOCK);
    EXPECT_EQ(Text("coinAmountText"), "200");
    // The struck shape in slot 0 has become the single block, id 1. It keeps its colour 3 and is
    // now listed last.
    EXPECT_EQ(SavedText("KEY_1010_SHAPE"), "1,15,4,2,14,5,0,1,3");
    EXPECT_EQ(SavedInt("KEY_1010_GAMEOVER"), 0);
    EXPECT_EQ(Text("Quest1010Complete/descText"), "USE HAMMER 1 TIMES");

    Press("Shape_2/OnClickHammer");
    Choose("KnockDialog/OnClickClose");
    Press("Shape_2/OnClickHammer");
    EXPECT_EQ(Text("KnockDialog/titleText"), "Knock Shape");
    Choose("OnWatchAd");
    Wait(0.3);
    // The video is already paying for this hammer, so neither spending coins nor closing the
    // dialog may change the outcome.
    Press("OnClickUseStar");
    Press("KnockDialog/OnClickClose");
    Wait(0.5 + KNOCK);
    EXPECT_EQ(ShapeId(2), 1);
    EXPECT_EQ(Coins(), 200) << "the video has settled the offer";

    player.Drop(0, {0, 0});
    player.Drop(2, {4, 4});
    WaitFor("KnockDialog");
    // The hammer won by video still counts towards the price and the number left.
    EXPECT_EQ(Text("starNeedText"), "×180");
    EXPECT_EQ(Text("hammerLeftText"), "1×");
    Choose("OnClickUseStar");
    EXPECT_EQ(Coins(), 20);
    // Only the two hammers bought with coins are counted under this key: 300 - 100 - 180 leaves
    // 20.
    EXPECT_EQ(SavedInt("KEY_1010_STAR_REVIVE"), 2);

    Continue(Chequered, "0,19,3");
    EXPECT_EQ(Text("msgText"), "No move...");
    EXPECT_FALSE(ShowsHammer(0));
}

TEST_F(BlockEnding, TheLastHammerTakesTheOtherButtonsWithItAndSurvivesAQuit) {
    SetSavedInt("KEY_1010_REVIVE_TIME", 2);
    Continue(Chequered, "0,19,3,1,15,4");
    Choose("OnClickUseStar");
    EXPECT_FALSE(ShowsHammer(1));

    // The relaunch comes before the hammer has struck, so the payment of 180 and the new shape
    // must both have been stored when the button was pressed.
    Launch(SCENE);
    EXPECT_EQ(ShapeId(0), 1);
    EXPECT_EQ(Coins(), 120);
}

TEST_F(BlockEnding, AnOfferThatCannotBePaidStaysUntilItIsClosedAndTheGameEnds) {
    // One coin short of the first hammer's price of 100.
    GetStore().SetInt("KEY_GOODS_COIN", 99);
    GetStore().SetInt("KEY_COMPLETE_TIMEBlock_1010", 4);
    Continue(Chequered, "1,19,3", 3700);
    Choose("OnClickUseStar");
    EXPECT_EQ(Text("KnockDialog/msgText"), "Not enough coins.");
    Press("OnWatchAd");
    EXPECT_EQ(Text("KnockDialog/msgText"), "Ads not ready...");

    Press("KnockDialog/OnClickClose");
    // Closing the offer gives the game up, and its saved board and shapes are erased before the
    // game over panel appears.
    EXPECT_EQ(SavedText("KEY_1010_BOARD") + SavedText("KEY_1010_SHAPE"), "");
    EXPECT_NEAR(WaitFor("DialogOver1010"), 2.3, 0.04);
    EXPECT_EQ(SavedInt("KEY_COMPLETE_TIME"), 5);
    EXPECT_NEAR(WaitFor("Quest1010Complete"), 1, 0.04);

    WaitFor("OnClickDefaultBonus");
    EXPECT_EQ(Text("DialogOver1010/scoreText"), "3700");
    Press("OnClickDefaultBonus");
    WaitFor("DialogOver1010/OnClickRestart");
    Choose("DialogOver1010/OnClickRestart");
    Wait(0.1);
    // The score of 3700 pays 37 coins.
    EXPECT_EQ(Coins(), 99 + 37);
    EXPECT_EQ(Blocks(), 0);
    EXPECT_TRUE(player.MakeMove());
}

TEST_F(BlockEnding, TheScoreBonusPaysByTheMilestoneAndTakesTheShapeFromTheFinger) {
    struct Case {
        int milestone;
        const char* button;
        int coins;
    };
    SetAds(AdMode::REWARD);
    for (const Case& c :
         {Case{2500, "OnClickGet", 10}, {7500, "OnClickWatch", 160}, {22500, "OnClickWatch", 200}}) {
        // Ninety points short, so a cleared line passes the milestone by 10.
        Continue(ChequeredOverOpenRow, "0,1,0,1,1,1", c.milestone - 90);
        const int before = Coins();
        player.Drop(0, {0, 0});
        player.Hold(1, {5, 5});
        WaitFor("BonusDialog");
        // The finger lets go over a free cell while the dialog is up, and the shape must not land
        // there.
        Up();
        EXPECT_EQ(Text("BonusDialog/titleText"), std::to_string(c.milestone) + " Points!");
        EXPECT_FALSE(Has("blockLayer/5_5"));

        Choose(c.button);
        Wait(3);
        EXPECT_EQ(Coins() - before, c.coins);
        EXPECT_TRUE(player.MakeMove());
    }
}

TEST_F(BlockEnding, TheGameOverWaitsForTheBonusToBePaid) {
    for (const int hammersUsed : {0, 3}) {
        SetSavedInt("KEY_1010_STAR_REVIVE", hammersUsed);
        DropIntoBonusAndDeadEnd();
        Wait(6);
        // However long the bonus is left open, no second dialog may join it.
        EXPECT_EQ(Get("dialogLayer").ChildCount(), 1);
        Press("OnClickGet");
        const double coinFlight = 2.05;
        // The hammer offer follows 2.05 + 1 = 3.05 seconds after the press. With no hammer left,
        // the panel takes another 2.3 seconds.
        EXPECT_NEAR(WaitFor(hammersUsed == 0 ? "KnockDialog" : "DialogOver1010"),
                    coinFlight + 1 + (hammersUsed == 0 ? 0 : 2.3), 0.06);
    }
}

TEST_F(BlockEnding, AnOfferOpenedBeforeTheBonusAndTheTestGivesWayToNoMove) {
    DropIntoBonusAndDeadEnd();
    Press("Shape_2/OnClickHammer");
    Wait(3);
    Press("OnClickGet");
    Wait(4);
    // The check for a possible move has run by now, but it must not open a second offer over this
    // one.
    EXPECT_EQ(Get("dialogLayer").ChildCount(), 1);
    EXPECT_EQ(Text("KnockDialog/titleText"), "Knock Shape");

    Press("KnockDialog/OnClickClose");
    // Closing the offer the player had opened brings up the one that the check called for.
    EXPECT_EQ(Text("KnockDialog/titleText"), "No Move");
}

TEST_F(BlockEnding, ATestThatFallsIntoTheLastHammersSwingDoesNotEndTheGame) {
    // Two hammers are used up, so the one bought below is the last.
    SetSavedInt("KEY_1010_REVIVE_TIME", 2);
    Continue(ChequeredOverOpenRow, "0,1,0,2,19,4");
    player.Drop(0, {0, 0});
    Press("Shape_2/OnClickHammer");
    Choose("OnClickUseStar");
    // The check after the drop comes while shape 19 is still waiting for its blow. Once struck it
    // is a single block that fits, so the game has to go on.
    Wait(KNOCK + 3);
    EXPECT_EQ(SavedInt("KEY_1010_GAMEOVER"), 0);
    EXPECT_TRUE(player.MakeMove());
}

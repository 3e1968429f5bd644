/*
 * Plays Tavrel from a given board and tray, drops shapes on cells and compares the shown board
 * with what lands in the store. A board is a list of row, column and exponent, so "2,1,3" puts an
 * 8 in cell 2_1; the tray "0,1,3" holds a single 8, and "0,11,1,2" a pair of 2 and 4. Drop returns
 * while the turn is still running, whereas PlayOn and Settle bring it to rest, and the refresh
 * tests depend on that gap. Stored counters outlive a Start, so they carry over from one game to
 * the next within a test.
 */
#include "games/merged/controller/game_merged_controller.h"
#include "shell/core/daily_task_utils.h"
#include "tests/tile_merge/game_fixture.h"

namespace {

using testing::ElementsAre;

class Tavrel : public GameFixture {
protected:
    Tavrel() : GameFixture(TAVREL) {}

    /// The video of the refresh button pays out, as the advert service reports it.
    void RewardRefreshVideo() { Get<GameMergedController>("GameController").OnAdComplete(); }

    /// Fills all but one cell with a single tile, and has a domino dealt, which fits nowhere then.
    void DropAndGetADomino() {
        constexpr Coords DROP{0, 3};
        for (std::uint64_t seed = 1;; ++seed) {
            ASSERT_LT(seed, 100U) << "no domino is dealt";
            Start(CrowdedBoard({DROP, {3, 3}}), "0,1,1");
            // Seeded after Start and before the drop, so that the shape dealt by the drop depends
            // on the seed alone. Seeds are tried in order until the new shape has two tiles.
            GetRandom() = Random(seed);
            player.Drop(DROP);
            if (Get("Shape_0/blockLayer").ChildCount() == 2) return;
        }
    }
};

TEST_F(Tavrel, TheGuidePlaysToItsEndAndIntoARealGame) {
    Relaunch();
    EXPECT_FALSE(Has("OnClickOptions") || Has("OnClickWatchRefresh"));
    PlayOn({0, 0});
    EXPECT_EQ(Text("guideTitle"), "Welcome to Tavrel!");
    PlayOn({1, 2});
    EXPECT_THAT(MarkedCells(), ElementsAre("2_3"));
    PlayOn({2, 3});
    EXPECT_EQ(Text("guideDesc"), "Let's make a triple-combo!");
    PlayOn({3, 3});
    EXPECT_EQ(ShownBoard(), "3_3=128");
    // The merges of the guide leave the stored best untouched.
    EXPECT_EQ(StoredInt("KEY_BEST_"), 0);

    Wait(0.6);
    Press("GuideDoneDialog/OnClickPlay");
    Wait(0.5);
    EXPECT_EQ(Scene(), game.scene);
    EXPECT_EQ(ShownBoard(), "");
    EXPECT_TRUE(player.MakeMove());
}

TEST_F(Tavrel, TurnsMergeAndScore) {
    // Three equal tiles are needed to begin, so the pair of the first case stays, but a later step
    // of a chain can do with two. A step scores tiles times exponent times its place in the chain:
    // the third case gives 3*1*1 for the 2s, 2*2*2 for the 4s and 2*3*3 for the 8s, 29 in total.
    const struct {
        const char* board;
        const char* tray;
        const char* after;
        int score;
        const char* praise;
    } cases[] = {
        {"2,1,3,3,3,3", "0,1,3", "2_1=8 2_2=8 3_3=8", 0, ""},
        {"2,1,3,3,2,3", "0,1,3", "2_2=16", 9, ""},
        {"2,1,1,2,0,1,1,2,2,3,2,3", "0,1,1", "2_2=16", 3 + 8 + 18, ""},
        {"2,1,1,2,0,1,1,2,2,3,2,3,2,3,4", "0,1,1", "2_2=32", 3 + 8 + 18 + 32, "Incredible!"},
    };
    // Keep the cases in order of rising score: the daily best is not reset between them, and 0, 9,
    // 29, 61 lets each turn set it anew.
    for (const auto& turn : cases) {
        SCOPED_TRACE(turn.board);
        StoreInt("KEY_SCORE_", 0);
        Start(turn.board, turn.tray);
        PlayOn({2, 2});
        Wait(0.2);
        EXPECT_EQ(ShownBoard(), turn.after);
        EXPECT_EQ(StoredInt("KEY_SCORE_"), turn.score);
        EXPECT_EQ(DailyTaskUtils::GetDailyBestScore1010("GameDefault"), turn.score);
        EXPECT_EQ(Text("textCombo"), turn.praise);
    }
}

TEST_F(Tavrel, TrailsRunRoundABendBeforeTheTileGoesUp) {
    Start("0,1,3,1,1,3,2,1,3", "0,1,3");
    player.Drop({0, 0});
    WaitFor("MergeTrail");
    // The three absorbed tiles have left the board, but the target keeps its old value while the
    // trails run.
    EXPECT_EQ(ShownBoard(), "0_0=8");
    // The path from 2_1 to 0_0 turns at 0_1, so it is drawn as two straight trails, one ending at
    // the bend and one at the target.
    const auto trails = Get("mergeLayer").Children();
    ASSERT_EQ(trails.size(), 2);
    EXPECT_EQ(trails[0]->WorldPosition(), Where("gridBgLayer/0_1"));
    EXPECT_EQ(trails[0]->Get("tailLayer").Rotation(), 180);
    EXPECT_EQ(trails[1]->WorldPosition(), Where("gridBgLayer/0_0"));
    EXPECT_EQ(trails[1]->Get("tailLayer/t1").Size().y, 160 + 72.5F);

    EXPECT_NEAR(WaitFor("ScoreAddText"), 0.6, 0.02);
    EXPECT_EQ(ShownBoard(), "0_0=16");
    EXPECT_FALSE(Has("MergeTrail"));
}

TEST_F(Tavrel, TheSpecialTileCountsAndExplodesWithItsSquare) {
    // Three 512s make a 1024 in 0_0, which joins the one in 1_0 to make the special tile. Its
    // blast takes the 16 diagonally below in 1_1 but not the 32 in 2_0, two rows away.
    Start("0,1,9,0,2,9,1,0,10,1,1,4,2,0,5", "0,1,9");
    player.Drop({0, 0});
    WaitFor("blockLayer/0_0/block7Image");
    EXPECT_EQ(DailyTaskUtils::GetDaily7Made(), 1);
    WaitFor("Explosion");
    player.Settle();
    EXPECT_EQ(ShownBoard(), "2_0=32");
    // The three 512s give 27 points, and what follows adds 100.
    EXPECT_EQ(StoredInt("KEY_SCORE_"), 9 * 3 + 2 * 50);
}

TEST_F(Tavrel, ThreeVideosEachBuyA128ThatIsKept) {
    Start("", "0,11,1,2");
    // No advert is set up yet, and the failed press must not use up a refresh: the loop below
    // still begins at ×3.
    Press("OnClickWatchRefresh");
    EXPECT_EQ(Text("msgText"), "Ads not ready!");

    SetAds(AdMode::REWARD);
    for (const char* left : {"×3", "×2", "×1"}) {
        Start("", "0,11,1,2");
        EXPECT_EQ(Text("OnClickWatchRefresh/Count"), left);
        Press("OnClickWatchRefresh");
        Wait(0.3);
        EXPECT_FALSE(player.MakeMove());
        // The 128 is stored before the tray accepts a move, so leaving the game at this moment
        // would not lose it.
        EXPECT_EQ(StoredText("KEY_NEXT_INFO_"), "0,1,7");
        player.Settle();
        PlayOn({2, 2});
        EXPECT_EQ(ShownBoard(), "2_2=128");
    }
    EXPECT_FALSE(Has("OnClickWatchRefresh"));
}

TEST_F(Tavrel, ARefreshPaidForDuringATurnComesBeforeItsGameOverTest) {
    // The first round shows that this position does end in the revive offer, without which the
    // missing dialog of the second round would prove nothing.
    DropAndGetADomino();
    player.Settle();
    ASSERT_TRUE(Has("ReviveDialog"));

    DropAndGetADomino();
    RewardRefreshVideo();
    EXPECT_EQ(StoredText("KEY_NEXT_INFO_"), "0,1,7");
    EXPECT_EQ(StoredInt("KEY_REFRESH_"), 1);
    player.Settle();
    EXPECT_FALSE(Has("ReviveDialog"));
    EXPECT_EQ(Text("OnClickWatchRefresh/Count"), "×2");
    PlayOn({3, 3});
    EXPECT_EQ(Text("blockLayer/3_3"), "128");
}

TEST_F(Tavrel, ARefreshThatComesDuringTheReviveOfferTakesItsPlace) {
    DropAndGetADomino();
    player.Settle();
    ASSERT_TRUE(Has("ReviveDialog"));
    RewardRefreshVideo();
    EXPECT_FALSE(Has("ReviveDialog"));
    // Taking the refresh also withdraws the stored loss, since the 128 is a single tile and fits
    // in 3_3.
    EXPECT_EQ(StoredInt("KEY_GAMEOVER_"), 0);
    EXPECT_EQ(StoredText("KEY_NEXT_INFO_"), "0,1,7");
    player.Settle();
    EXPECT_EQ(Text("Shape_0"), "128");
    EXPECT_EQ(StoredInt("KEY_REFRESH_"), 1);
    EXPECT_TRUE(player.MakeMove());

    // Where even the 128 fits nowhere, the game is lost as before.
    Start(CrowdedBoard({{0, 3}}), "0,1,1");
    PlayOn({0, 3});
    ASSERT_TRUE(Has("ReviveDialog"));
    RewardRefreshVideo();
    WaitFor("ReviveDialog");
    EXPECT_EQ(Text("Shape_0"), "128");
    EXPECT_EQ(StoredInt("KEY_GAMEOVER_"), 1);
}

TEST_F(Tavrel, ARefreshThatComesAfterTheGameIsGivenUpIsNotTaken) {
    // With this count stored no revive is offered, and the loss is final once the turn settles.
    StoreInt("KEY_COIN_REVIVE_", 2);
    DropAndGetADomino();
    player.Settle();
    RewardRefreshVideo();
    EXPECT_EQ(StoredInt("KEY_REFRESH_"), 0);
    EXPECT_EQ(StoredText("KEY_NEXT_INFO_"), "");
    WaitFor("DialogOverMerged");
}

TEST_F(Tavrel, TheControllerAnswersQuestionsAboutTheBoard) {
    Start("0,1,3,0,2,3,5,5,1", "0,1,3");
    const TileMerge::Controller& controller = player.Game();
    const std::vector<Coords> line{{0, 0}, {0, 1}, {0, 2}};
    EXPECT_FALSE(controller.IsLineFilled(line));
    EXPECT_TRUE(controller.IsGridAvailable({0, 0}));
    // 0_1 holds a tile and 0_6 lies off the board; both count as not available.
    EXPECT_FALSE(controller.IsGridAvailable({0, 1}) || controller.IsGridAvailable({0, 6}));

    // A crushed tile is left out of the saved board, so after the three 8s merge just "0,0,4"
    // remains, without the 2 in 5_5.
    controller.GetBlockSc({5, 5})->SetCrushed();
    player.Drop({0, 0});
    EXPECT_TRUE(controller.IsLineFilled(line));
    EXPECT_TRUE(controller.HasMergeOnPutBlock());
    player.Settle();
    EXPECT_EQ(StoredText("KEY_BOARD_"), "0,0,4");
}

TEST_F(Tavrel, ACoinBonusFliesStraightToTheCounter) {
    Start("", "");
    player.Game().GiveCoinBonus({}, 25, true);
    // The bonus is paid without a dialog, so nothing has to be dismissed before the 25 coins reach
    // the counter.
    EXPECT_EQ(player.TopDialog(), nullptr);
    Wait(2.5);
    EXPECT_EQ(Text("CoinItem"), "325");
}

}  // namespace

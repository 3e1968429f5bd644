/*
 * Plays the two tile-merge games through their scenes with one set of tests. A test usually stores
 * a board and a tray, launches, acts by touch or button, waits in game time, and compares the
 * shown nodes and stored values; where the games differ it picks the expected value by the
 * parameter. A board is stored as row, column and power triples and a piece as 0, shape and
 * powers, where power 3 shows as 8.
 */
#include "games/common/tile_merge/rules/coin_reward.h"
#include "shell/ui/theme.h"
#include "tests/tile_merge/game_fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// A cell of both boards, on their edges.
constexpr Coords EDGE{0, 3};

// The parameter points to `ZANTH` or `TAVREL`, so comparing addresses tells the games apart.
class BothGames : public GameFixture, public testing::WithParamInterface<const GameUnderTest*> {
protected:
    BothGames() : GameFixture(*GetParam()) {}

    /// Fills the last free cell.
    void GetStuck() {
        // The piece is a 2 and the crowded board has none, so it fills the cell without a merge
        // and no room is left.
        Start(CrowdedBoard({EDGE}), "0,1,1");
        PlayOn(EDGE);
    }
};

INSTANTIATE_TEST_SUITE_P(TileMerge, BothGames, testing::Values(&ZANTH, &TAVREL),
                         [](const auto& info) { return info.param->scene; });

TEST_P(BothGames, APieceLiftsPreviewsAndSnapsOnlyWhenNear) {
    // How near a piece must be to snap; the test holds it half a unit beyond this and then half a
    // unit within.
    const float snap = GetParam() == &ZANTH ? 75 : 80;
    Start("", "0,1,3");
    const Vec2 slot = Where("Shape_0");

    Down(slot + Vec2{100, 50});
    Wait(0.15);
    // The piece floats 350 above the finger: 50 + 350 = 400. A finger 350 below the slot therefore
    // holds it over its own slot.
    EXPECT_EQ(Where("Shape_0"), (slot + Vec2{100, 400}));
    Move(slot - Vec2{0, 350});
    Up();
    Wait(0.15);

    // `EDGE` is in the lowest row, so a piece held below it is near no other cell.
    player.HoldOver(EDGE, {0, -snap - 0.5F});
    EXPECT_THAT(MarkedCells(), IsEmpty());
    Up();
    Wait(0.15);
    EXPECT_EQ(Where("Shape_0"), slot);
    EXPECT_EQ(ShownBoard(), "");

    player.HoldOver(EDGE, {0, -snap + 0.5F});
    EXPECT_THAT(MarkedCells(), ElementsAre("0_3"));
    Up();
    player.Settle();
    EXPECT_THAT(MarkedCells(), IsEmpty());
    EXPECT_EQ(ShownBoard(), "0_3=8");
    EXPECT_EQ(StoredText("KEY_BOARD_"), "0,3,3");
    EXPECT_EQ(Where("Shape_0"), slot);
}

TEST_P(BothGames, APointerThatFollowsTheHandGetsThroughTheGuide) {
    Launch(game.scene);
    for (int step = 0; step < (GetParam() == &ZANTH ? 2 : 3); ++step) {
        WaitFor("guideCursor/Hand");
        // The player watches one round of the hand, and copies the next.
        Wait(2.4);
        Down(Where("guideCursor/Hand"));
        for (int frame = 0; frame < 110; ++frame) {
            Move(Where("guideCursor/Hand"));
        }
        // `at(0)` throws if no cell is marked, so this also checks that the hand leads to a valid
        // cell.
        EXPECT_LT((Where("Ghost") - Where("gridBgLayer/" + MarkedCells().at(0))).Length(), 1);
        Up();
        ASSERT_FALSE(Has("guidePanel")) << "step " << step;
    }
    WaitFor("GuideDoneDialog");
}

TEST_P(BothGames, AShortTouchTurnsAPairAndALongerOneLiftsIt) {
    Start("", "0,11,3,1");
    const Vec2 slot = Where("Shape_0");
    // The touch of 9 turns the pair from shape 11 to 12. The one of 10 counts as a lift, so the
    // shape stays 12.
    for (const float travel : {9.0F, 10.0F}) {
        Down(slot);
        Move(slot + Vec2{travel, 0});
        Up();
        Wait(0.2);
        EXPECT_EQ(StoredText("KEY_NEXT_INFO_"), "0,12,3,1");
    }

    // Its second tile now hangs below the first, and off the board.
    PlayOn(EDGE);
    EXPECT_EQ(ShownBoard(), "");
    PlayOn({1, 4});
    // The first tile, power 3, lands on 1_4 as 8, and the second, power 1, one row lower as 2.
    EXPECT_EQ(ShownBoard(), GetParam() == &ZANTH ? "0_5=2 1_4=8" : "0_4=2 1_4=8");
}

TEST_P(BothGames, ARelaunchContinuesTheGameAndARestartDoesNot) {
    Start("", "");
    for (int move = 0; move < 15; ++move) {
        ASSERT_TRUE(player.MakeMove());
        player.Settle();
    }
    Wait(2);
    const auto look = [this] { return ShownBoard() + Tree("Shape_0/blockLayer") + Text("textCurrent"); };
    const std::string before = look();
    ASSERT_NE(Text("textCurrent"), "0");

    Relaunch();
    EXPECT_EQ(look(), before);

    Press("OnClickOptions");
    Wait(1);
    Press("OnClickRestart");
    Wait(1);
    EXPECT_EQ(ShownBoard(), "");
    EXPECT_EQ(Text("textCurrent"), "0");
    EXPECT_NE(Text("textBest"), "0");
}

TEST_P(BothGames, ADamagedOrLostGameGivesWayToANewOne) {
    // In turn: a power that is no number, a cell off the board, and a pair with one power. The
    // stored score of 500 must go too.
    for (const auto& [board, tray] : {std::pair{"0,3,x", "0,1,1"}, {"9,9,1", "0,1,1"}, {"0,3,1", "0,11,1"}}) {
        StoreInt("KEY_SCORE_", 500);
        Start(board, tray);
        EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
        EXPECT_EQ(ShownBoard(), "");
        EXPECT_EQ(Text("textCurrent"), "0");
        EXPECT_TRUE(player.MakeMove());
    }

    GetStuck();
    Relaunch();
    EXPECT_EQ(ShownBoard(), "");
    EXPECT_EQ(StoredInt("KEY_GAMEOVER_"), 0);
}

TEST_P(BothGames, ARestoredPieceThatFitsNowhereEndsTheGame) {
    Start(CrowdedBoard({EDGE}), "0,11,1,2");
    EXPECT_TRUE(Has("ReviveDialog"));

    StoreInt("KEY_GAMEOVER_", 0);
    // Two revives are used up, so the game ends with no offer.
    StoreInt("KEY_AD_REVIVE_", 2);
    Start(CrowdedBoard({EDGE}), "0,11,1,2");
    EXPECT_FALSE(Has("ReviveDialog"));
    EXPECT_EQ(Text("msgText"), "No move...");
    EXPECT_EQ(StoredText("KEY_BOARD_"), "");
}

TEST_P(BothGames, AStuckBoardIsRevivedTwiceAndWhatWasPaidForIsKept) {
    const bool zanth = GetParam() == &ZANTH;
    SetAds(AdMode::REWARD);
    GetStuck();
    Wait(0.6);
    EXPECT_EQ(Text("coinNeedText"), "×50");
    Press("OnClickReviveAd");
    Wait(0.3);
    Press("OnClickReviveCoin");
    Wait(1);
    // The advert's revive is under way, so the coin press must cost nothing.
    EXPECT_EQ(Coins(), 300);

    Relaunch();
    // Zanth loses 7 of its 37 tiles, a cell and its six neighbours, and scores 2048.
    EXPECT_EQ(Get("blockLayer").ChildCount(), zanth ? 30 : 27);
    EXPECT_FALSE(Has(zanth ? "blockLayer/3_6" : "blockLayer/1_1"));
    EXPECT_EQ(Text("textCurrent"), zanth ? "2048" : "0");

    GetStuck();
    Wait(0.6);
    // The revive by advert has raised the price as well.
    EXPECT_EQ(Text("coinNeedText"), "×100");
    Press("OnClickReviveCoin");
    Wait(0.6);
    EXPECT_EQ(Text("CoinItem"), "200");
    EXPECT_TRUE(player.MakeMove());

    GetStuck();
    EXPECT_FALSE(Has("ReviveDialog"));
    WaitFor("scoreSection");
}

TEST_P(BothGames, AQuitRightAfterPayingForAReviveLosesNothing) {
    const bool zanth = GetParam() == &ZANTH;
    SetAds(AdMode::REWARD);
    for (const auto& [button, seconds] : {std::pair{"OnClickReviveCoin", 0.0}, {"OnClickReviveAd", 0.3}}) {
        StoreInt("KEY_SCORE_", 100);
        GetStuck();
        Wait(0.6);
        Press(button);
        Wait(seconds);
        Relaunch();
        EXPECT_EQ(Get("blockLayer").ChildCount(), zanth ? 30 : 27) << button;
        EXPECT_EQ(Text("textCurrent"), zanth ? "2148" : "100") << button;
    }
    // Coins pay just the first revive: 300 - 50 = 250.
    EXPECT_EQ(Coins(), 250);
    EXPECT_EQ(StoredInt("KEY_COIN_REVIVE_"), 1);
    EXPECT_EQ(StoredInt("KEY_AD_REVIVE_"), 1);
}

TEST_P(BothGames, ADeclinedReviveEndsInCoinsAndANewGame) {
    // One coin short of the price of 50.
    SetCoins(49);
    StoreInt("KEY_SCORE_", 1000);
    GetStuck();
    Wait(0.6);
    Press("OnClickReviveCoin");
    EXPECT_EQ(Text("ReviveDialog/msgText"), "Not enough coins.");
    Press("OnClickReviveAd");
    EXPECT_EQ(Text("ReviveDialog/msgText"), "Ads not ready...");
    Wait(4);
    Press("OnClickGiveUp");
    EXPECT_EQ(StoredText("KEY_BOARD_"), "");
    EXPECT_NEAR(WaitFor("scoreSection"), 2.3, 0.04);
    EXPECT_EQ(StoredInt("KEY_COMPLETE_TIME_"), 1);
    EXPECT_EQ(StoredInt("KEY_BEST_"), 1000);

    WaitFor("rewardSection");
    Press("OnClickDefaultBonus");
    WaitFor("OnClickRestart");
    Wait(0.5);
    // The bonus is a coin for each 40 points: 1000 / 40 = 25.
    EXPECT_EQ(Coins(), 49 + 25);
    Press("OnClickRestart");
    Wait(1);
    EXPECT_EQ(ShownBoard(), "");
    EXPECT_TRUE(player.MakeMove());
}

TEST_P(BothGames, NoButtonOrTouchActsDuringATurn) {
    Start("", "0,1,1");
    player.Drop(EDGE);
    Press("OnClickOptions");
    Press("OnClickDailyTask");
    Tap(Where("shapeLayer"));
    EXPECT_EQ(player.TopDialog(), nullptr);
    // The one pick is the drop's own; the tap during the turn made none.
    EXPECT_EQ(std::ranges::count(TakeSounds(), "pick"), 1);

    player.Settle();
    Press("OnClickDailyTask");
    EXPECT_TRUE(Has("DailyDialog"));
}

TEST_P(BothGames, ThePlayerCanPlayWholeGames) {
    for (int round = 1; round <= 3; ++round) {
        Start("", "");
        EXPECT_GT(player.PlayToTheEnd(), 20);
        EXPECT_EQ(StoredInt("KEY_COMPLETE_TIME_"), round);
        EXPECT_THAT(TakeSounds(), Contains("merge"));
    }
}

TEST_P(BothGames, TheBoardIsClearOfHeaderTrayAndEdgesOnEveryScreen) {
    const auto bounds = [](const Node& node) {
        return Rect::Around(node.LocalToWorld(node.LocalRect().Centre()), node.Size());
    };
    for (const Vec2 screen : {Vec2{1080, 1920}, Vec2{1080, 2340}, Vec2{1536, 2048}}) {
        SetScreen(screen);
        Start("", "");
        // The origin is at the centre of the view, so its edges lie at plus and minus half.
        const Vec2 half = GetEngine().ViewSize() / 2;
        const Rect header = bounds(Get(Has("LevelBar") ? "textNextLevel" : "ScoreBoard"));
        const Rect tray = bounds(Get("Tray"));
        EXPECT_GE(tray.y, Theme::BANNER_HEIGHT - half.y);
        for (const auto& cell : Get("gridBgLayer").Children()) {
            const Rect box = bounds(cell->Get("bgImage"));
            EXPECT_TRUE(box.Top() < header.y && box.y > tray.Top() && box.x > -half.x && box.Right() < half.x)
                << cell->Name() << " at " << screen.x << 'x' << screen.y;
        }
    }
}

TEST(TileMergeReward, GrowsWithTheScoreUpToALimit) {
    // Below 40 points the reward is 5; from there it is the score divided by 40, rounded down, up
    // to 100. 199 gives 4, and 4040 would give 101.
    for (const auto& [score, coins] :
         {std::pair{0, 5}, {39, 5}, {40, 1}, {199, 4}, {3999, 99}, {4040, 100}}) {
        EXPECT_EQ(TileMerge::GameOverCoins(score), coins) << score;
    }
}

}  // namespace

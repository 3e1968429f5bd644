/*
 * Plays Zanth on its hexagonal board and checks merges, experience, levels, coins and the paid
 * goods. Cells in a row are two columns apart and neighbouring rows are shifted by one, so 3_6
 * touches 3_4, 3_8, 2_5, 2_7, 4_5 and 4_7. Boards list row, column and exponent, and a pair
 * dropped on 3_6 puts its second tile on 3_8. Level tests store a level and its experience first,
 * then start a game whose one merge crosses the threshold; the rewards are collected from dialogs
 * afterwards.
 */
#include "games/zanth/dialogs/hex_dialogs.h"
#include "games/zanth/rules/experience.h"
#include "shell/core/game_config.h"
#include "tests/tile_merge/game_fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class Zanth : public GameFixture {
protected:
    Zanth() : GameFixture(ZANTH) {}

    int Exp() { return GetStore().GetInt("KEY_CUR_EXP", 0); }
    void TapCell(const std::string& name) { Tap(Where("gridBgLayer/" + name)); }

    /// From here a merge of three tiles earns one point more than `level` needs.
    void StandJustBelow(int level) {
        GetStore().SetInt("KEY_HEX_LEVEL", level - 1);
        // The level must be stored as one less than the target: with need N, the stored N - 2 plus
        // the 3 points of the merge gives N + 1, one level up and 1 point left over.
        GetStore().SetInt("KEY_CUR_EXP", GameZanth::ExpNeedFor(level) - 2);
    }

    void LevelUp(int level = 2) {
        StandJustBelow(level);
        Start("3,4,1,3,8,1", "0,1,1");
        PlayOn({3, 6});
    }
};

TEST_F(Zanth, AFirstStartLeadsThroughTheGuideIntoARealGame) {
    Launch();
    WaitFor("guidePanel");
    EXPECT_EQ(Text("guideTitle"), "Welcome to Zanth!");
    EXPECT_FALSE(Has("OnClickOptions") || Has("goodsLayer"));

    PlayOn({3, 6});
    // The guide replaces its board between lessons, so the tile just merged is gone when the next
    // cell is marked.
    EXPECT_FALSE(Has("blockLayer/3_6"));
    EXPECT_THAT(MarkedCells(), ElementsAre("3_8"));
    player.Drop({3, 8});
    WaitFor("scoreLayer/ScoreAddText");
    EXPECT_EQ(Text("scoreLayer"), "+4");

    player.Settle();
    EXPECT_EQ(Text("guideDesc"), "Now, try this one.");
    PlayOn({3, 6});
    EXPECT_EQ(ShownBoard(), "3_6=128");
    EXPECT_EQ(Text("textCombo"), "Incredible!");
    EXPECT_EQ(StoredInt("KEY_BEST_"), 0);
    // Guide moves leave neither a best score nor a board to resume in the store.
    EXPECT_EQ(StoredText("KEY_BOARD_"), "");

    Wait(0.6);
    Press("GuideDoneDialog/OnClickPlay");
    Wait(0.5);
    EXPECT_EQ(Scene(), game.scene);
    EXPECT_EQ(ShownBoard(), "");
    EXPECT_EQ(Text("textCurrent"), "0");
    EXPECT_TRUE(Has("goodsLayer"));
    EXPECT_TRUE(player.MakeMove());
}

TEST_F(Zanth, TheGuideDoneDialogStartsNoGameButItsOwn) {
    Start("3,4,1", "0,1,1");
    // A dialog that names another game than the running one must do nothing when pressed: it stays
    // open, the board stands and the other game's guide is not marked as done.
    Get("dialogLayer").Add<GameZanth::DialogHexTutorialDone>().SetGame(GameConfig::GAME_MERGED);
    Wait(0.6);
    Press("GuideDoneDialog/OnClickPlay");
    Wait(0.5);
    EXPECT_EQ(Scene(), game.scene);
    EXPECT_TRUE(Has("GuideDoneDialog"));
    EXPECT_EQ(ShownBoard(), "3_4=2");
    EXPECT_EQ(GetStore().GetInt(std::string("KEY_GUIDE_DONE_") + GameConfig::GAME_MERGED), 0);
}

TEST_F(Zanth, TurnsMergeScoreAndEarnExperience) {
    // A step scores the new tile times its place in the chain, however many tiles went in, while
    // experience counts the tiles. The fourth case makes 4, 8 and 16: 4*1 + 8*2 + 16*3 = 68
    // points, and 3 + 2 + 2 = 7 experience.
    const struct {
        const char* board;
        const char* tray;
        const char* after;
        int score;
        int exp;
        const char* praise;
    } cases[] = {
        {"3,4,1", "0,1,1", "3_4=2 3_6=2", 0, 0, ""},
        {"3,4,1,3,2,1", "0,1,1", "3_6=4", 4, 3, ""},
        {"3,4,1,3,2,1,4,7,1,5,8,1", "0,1,1", "3_6=4", 4, 5, ""},
        {"3,4,1,3,8,1,4,5,2,4,7,3", "0,1,1", "3_6=16", 4 + 16 + 48, 7, "Nice!"},
        {"3,4,2,3,8,2,4,5,3,4,7,4,2,5,5,2,7,6", "0,1,2", "3_6=128", 1032, 11, "Incredible!"},
        // An equal pair merges into its first tile, and of an unequal one the lower tile goes first.
        {"3,10,1", "0,11,1,1", "3_6=4", 4, 3, ""},
        {"3,4,2,3,2,2,3,10,1,3,12,1", "0,11,2,1", "3_8=8", 4 + 16, 7, ""},
    };
    for (const auto& turn : cases) {
        SCOPED_TRACE(turn.board);
        // Score and experience are stored values that would otherwise run on from the case before.
        StoreInt("KEY_SCORE_", 0);
        GetStore().SetInt("KEY_CUR_EXP", 0);
        Start(turn.board, turn.tray);
        PlayOn({3, 6});
        Wait(1.1);
        EXPECT_EQ(ShownBoard(), turn.after);
        EXPECT_EQ(StoredInt("KEY_SCORE_"), turn.score);
        EXPECT_EQ(Text("textCurrent"), std::to_string(turn.score));
        EXPECT_EQ(Exp(), turn.exp);
        EXPECT_EQ(Text("textCombo"), turn.praise);
    }
}

TEST_F(Zanth, SevenMergesAreIncredibleToo) {
    // The pair's 2 makes three merges, and its 64 four.
    Start("3,4,1,3,2,1,4,5,2,2,5,3,3,10,6,3,12,6,4,9,7,2,9,8,4,7,9", "0,11,1,6");
    PlayOn({3, 6});
    // The count runs on from one tile of the pair to the other: 2 climbs to 4, 8 and 16, then 64
    // to 128, 256, 512 and 1024.
    EXPECT_EQ(Text("textComboCorner"), "Combo ×<size=70>7</size>");
    EXPECT_EQ(Text("textCombo"), "Incredible!");
    EXPECT_THAT(TakeSounds(), Contains("bonus_4"));
}

TEST_F(Zanth, AFloatingScoreGivesWayToTheNextOfItsChain) {
    Start("3,4,1,3,8,1,4,5,2", "0,1,1");
    player.Drop({3, 6});
    WaitFor("ScoreAddText");
    Wait(0.65);
    // The chain has two merges, hence two labels; the first has faded out by the time the second
    // is fully shown.
    const auto labels = Get("scoreLayer").Children();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0]->Opacity(), 0);
    EXPECT_EQ(labels[1]->Opacity(), 1);
}

TEST_F(Zanth, A2048ExplodesWithItsNeighbours) {
    Start("3,4,9,3,2,9,3,8,10,4,5,1,2,7,2,1,6,3", "0,1,9");
    player.Drop({3, 6});
    // WaitFor returns the time it waited, so the second span is counted from the moment the 2048
    // appears, not from the drop.
    EXPECT_NEAR(WaitFor("block2048Image"), 0.15 + 0.3 + 0.2 + 0.3, 0.02);
    EXPECT_NEAR(WaitFor("Explosion"), 1.1, 0.02);
    player.Settle();
    // The blast takes the neighbours 4_5 and 2_7; 1_6 is two rows away and keeps its 8.
    EXPECT_EQ(ShownBoard(), "1_6=8");
    // The 1024 counts once and the 2048 twice as the second step, and the explosion brings another
    // 2048.
    EXPECT_EQ(StoredInt("KEY_BEST_"), 1024 + 2 * 2048 + 2048);
    EXPECT_EQ(Text("dailyTaskCountText"), "2");
    EXPECT_THAT(TakeSounds(), IsSupersetOf({"put_hex", "merge2048", "explosion"}));
}

TEST_F(Zanth, ALevelRisesCarriesItsSurplusAndPays) {
    SetAds(AdMode::REWARD);
    LevelUp();
    EXPECT_EQ(GetStore().GetInt("KEY_HEX_LEVEL", 0), 2);
    EXPECT_EQ(Exp(), 1);
    // The store is ahead of the display: the new level is saved at once, while the label still
    // shows the old one until the animation gets there.
    EXPECT_EQ(Text("levelText"), "1");
    Wait(1.7);
    EXPECT_EQ(Text("levelText"), "2");
    EXPECT_EQ(Text("textNextLevel"), "3");
    Press("OnClickContinue");
    Wait(4);
    EXPECT_EQ(Coins(), 325);

    // This rewinds the level and the experience but not the coins, so the next balance builds on
    // the 325.
    LevelUp();
    Press("OnClickTripleReward");
    Wait(0.3);
    Press("OnClickContinue");
    Wait(4);
    EXPECT_EQ(Coins(), 475);
    EXPECT_TRUE(player.MakeMove());
}

TEST_F(Zanth, AnAdvertFollowsTheRewardFromLevelFourOn) {
    SetAds(AdMode::REWARD);
    for (const int level : {3, 4}) {
        LevelUp(level);
        AdvanceClock(60);
        Press("OnClickContinue");
        bool covered = false;
        // The pause is looked for on each frame, because an advert that opens and closes within
        // these 300 frames would leave no sign at the end.
        for (int frame = 0; frame < 300; ++frame) {
            RunFrames(1);
            covered = covered || GetEngine().IsPaused();
        }
        EXPECT_EQ(covered, level == 4);
    }
}

TEST_F(Zanth, ALevelReachedWithTheLastMoveStillPays) {
    // The merge frees two cells that do not touch, so the game is lost as soon as a pair is dealt.
    const std::string board = CrowdedBoard({{3, 0}, {2, 1}, {4, 1}, {3, 2}}) + ",2,1,1,4,1,1,3,2,9";
    // The dealt shape is random, so the position is replayed until a pair comes. IsRunning is
    // asked first, as there is no game before the first Start.
    for (int attempt = 0; attempt < 30 && !(IsRunning() && player.Game().IsGameOver()); ++attempt) {
        StandJustBelow(2);
        StoreInt("KEY_COIN_REVIVE_", 2);
        Start(board, "0,1,1");
        PlayOn({3, 0});
    }
    WaitFor("DialogHexOver");
    Press("OnClickContinue");
    Wait(4);
    EXPECT_EQ(Coins(), 325);
}

TEST_F(Zanth, TheKnockTakesOneTileForItsPrice) {
    Start("3,6,5,0,3,1", "0,1,1");
    Press("OnClickGoodsKnock");
    Press("OnCancelGoods");
    Press("OnClickGoodsKnock");
    // A tap on an empty cell neither spends the knock nor ends the choice. After 3_6 is hit, the
    // tap on 0_3 has no effect.
    TapCell("3_4");
    EXPECT_EQ(Text("goodsTitle"), "Knock Block");
    TapCell("3_6");
    TapCell("0_3");
    EXPECT_EQ(Coins(), 300);

    Wait(0.7);
    EXPECT_EQ(Coins(), 200);
    // The board is saved without the tile while the turn still blocks moves.
    EXPECT_EQ(StoredText("KEY_BOARD_"), "0,3,1");
    EXPECT_FALSE(player.MakeMove());
    player.Settle();
    EXPECT_EQ(ShownBoard(), "0_3=2");
    EXPECT_TRUE(player.MakeMove());
}

TEST_F(Zanth, TheSwapExchangesTwoTilesWhichThenMerge) {
    Start("3,4,1,3,8,1,3,6,5,0,3,1", "0,1,1");
    Press("OnClickGoodsSwap");
    TapCell("3_4");
    EXPECT_TRUE(Has("blockLayer/3_4/selectedFrame"));
    TapCell("3_4");
    EXPECT_FALSE(Has("selectedFrame"));
    // The swap brings the 2 from 0_3 between the 2s in 3_4 and 3_8, where the three merge to 4,
    // and sends the 32 to 0_3.
    TapCell("3_6");
    TapCell("0_3");
    player.Settle();
    Wait(0.2);
    EXPECT_EQ(ShownBoard(), "0_3=32 3_6=4");
    EXPECT_EQ(Text("CoinItem"), "125");

    // The 125 coins left are too few for another swap, so a video is offered and no cell is asked
    // for.
    Press("OnClickGoodsSwap");
    EXPECT_TRUE(Has("DialogWatchAd"));
    EXPECT_FALSE(Has("useGoodsLayer"));
}

TEST_F(Zanth, AReturnOpensTheOptionsButNotAfterTheCoinVideo) {
    SetAds(AdMode::REWARD);
    Start("3,6,5", "0,11,1,2");
    Press("OnClickWatchCoin");
    Wait(5);
    EXPECT_EQ(Coins(), 400);
    // Coming back from the video is not taken for a return to the app, which would have opened the
    // options.
    EXPECT_EQ(player.TopDialog(), nullptr);

    Background();
    Foreground();
    Wait(1);
    Press("OptionDialog/OnClickHome");
    Wait(2);
    ASSERT_EQ(Scene(), "GameIndex");
    // The daily dialog may or may not greet the player here, and it would cover the game's button.
    if (Has("DailyDialog")) Press("OnClickClose");
    Press("OnPlayZanth");
    Wait(0.5);
    EXPECT_EQ(ShownBoard(), "3_6=32");
    EXPECT_EQ(StoredText("KEY_NEXT_INFO_"), "0,11,1,2");
}

}  // namespace

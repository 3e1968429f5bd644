/*
 * Plays Vadiv 2048 and Drop 2048 through the same tests, by pointer and on the real scenes. A test
 * usually writes a saved game with Continue, plays turns, and then compares the board, the texts
 * on screen and the stored keys. Drop differs in that its stacks rest on the bottom and a pause
 * layer has to be tapped away before play, so expectations often branch on IsDrop. Saving replaces
 * the board, the launcher and two flags but leaves scores, revive counts and stats, which
 * therefore carry over between the cases of one test.
 */
#include "shell/core/daily_task_utils.h"
#include "tests/number2048/number_fixture.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_P(BothGames, TheGuideTakesOnlyItsThreeMovesAndLeadsToANewGame) {
    Enter();
    const Picture start = Board();
    const Vec2 waiting = Where("currentBlock");
    // During the guide a move elsewhere than at the hand has no effect, so the board and the
    // waiting block stay as they were.
    Turn(0);
    Wait(3);
    EXPECT_EQ(Board(), start);
    EXPECT_EQ(Where("currentBlock"), waiting);
    EXPECT_FALSE(Has("OnClickOptions"));

    for (int move = 0; move < 3; ++move) {
        // The guide's board is not stored before its last move, so a quit halfway leaves no saved
        // game.
        EXPECT_EQ(StoredText("KEY_BOARD_"), "");
        Tap(Where("handCursor"));
        Settle();
    }
    EXPECT_EQ(Board(), Picture{IsDrop() ? "..5.." : "...7."});
    // A block is stored as row, column, power. Vadiv's stacks hang from row 6, the top of its
    // seven rows, while Drop's rest on row 0.
    EXPECT_EQ(StoredText("KEY_BOARD_"), IsDrop() ? "0,2,5" : "6,3,7");
    EXPECT_EQ(StoredInt("KEY_GUIDE_DONE_"), 1);

    Open("GuideDoneDialog/OnClickPlay");
    EXPECT_EQ(Has("pauseLayer"), IsDrop());
    TapToPlay();
    EXPECT_THAT(Board(), IsEmpty());
    EXPECT_EQ(Text("currentText"), "0");
    // The guide itself is not counted as a game played.
    EXPECT_EQ(StoredInt("KEY_PLAY_TIMES_"), 1);
    EXPECT_TRUE(Has("nextFrameUnknown") && Has("OnClickShowNext") && TakesMoves());
}

TEST_P(BothGames, AChainScoresEachMergeAndIsPraisedFromFourOn) {
    struct Case {
        Picture stack;
        const char* score;
        const char* praise;
    };
    const char* label = IsDrop() ? "comboText" : "textCombo";
    // A merge pays the value of the block it makes: 4 + 8 + 16 = 28 for three. The last stack
    // climbs to 6 in its own column, then merges with the 6 and the 7 beside it, seven merges
    // worth 4 + 8 + 16 + 32 + 64 + 128 + 256 = 508. The scores must rise from case to case,
    // because the best score carries over.
    for (const Case& c : {Case{{"3", "2", "1"}, "28", ""}, Case{{"4", "3", "2", "1"}, "60", "Good!"},
                          Case{{"56", "47", "3.", "2.", "1."}, "508", "Incredible!"}}) {
        GetStore().SetInt(Key("KEY_SCORE_"), 0);
        Continue(Stacks(c.stack), 1);
        Turn(0);
        EXPECT_EQ(player.Game().Board().size(), 1U);
        EXPECT_EQ(Text("currentText"), c.score);
        EXPECT_EQ(Text("bestText"), c.score);
        EXPECT_EQ(Text(label), c.praise);
    }
}

TEST_P(BothGames, ARelaunchContinuesTheGameAsItStood) {
    Continue({"1.3"}, 1);
    Turn(0);
    Turn(4);
    const Blocks board = player.Game().Board();
    const std::string waiting = Text("currentBlock");
    const std::string launcher = StoredText("KEY_NEXT_INFO_");

    // Launches without Enter, which would tap the pause layer away before it can be checked.
    Launch(game.scene);
    EXPECT_EQ(Has("pauseLayer"), IsDrop());
    EXPECT_EQ(player.Game().Board(), board);
    EXPECT_EQ(Text("currentBlock"), waiting);
    EXPECT_EQ(Text("currentText"), "4");
    // Drop's block waits over column 4, where the last one was played; Vadiv's is back in the
    // middle.
    EXPECT_EQ(Where("currentBlock").x, IsDrop() ? 372 : 0);
    EXPECT_EQ(GetStore().GetString(StatsKey("KEY_BLOCK_STATS_GAME_")), "2,1");
    EXPECT_EQ(GetStore().GetString(StatsKey("KEY_BLOCK_STATS_ALL_")), "2,1");

    TapToPlay();
    Turn(3);
    // The last number of the stored launcher is the block that follows the waiting one, so it is
    // up after one more turn.
    EXPECT_EQ(player.Game().PlayableBlock()->GetPower(), ParseIntList(launcher)->back());
}

TEST_P(BothGames, ADamagedSaveStartsANewGameAndAMissingLauncherIsDrawnAfresh) {
    // The boards fail for an incomplete triple, an impossible cell, a cell filled twice and a
    // power above 30. The last launcher has a column outside 0 to 4 for Drop, or a power of 0 for
    // Vadiv.
    std::vector<std::pair<std::string, std::string>> damage{
        {"KEY_BOARD_", "0,0"},    {"KEY_BOARD_", "7,0,1"}, {"KEY_BOARD_", "0,0,1,0,0,2"},
        {"KEY_BOARD_", "0,0,31"}, {"KEY_NEXT_INFO_", "x"}, {"KEY_NEXT_INFO_", IsDrop() ? "1,5,1" : "1,0"},
    };
    // Only Vadiv 2048 stores a booster's turn ahead of its chain.
    if (!IsDrop())
        damage.insert(damage.end(), {{"KEY_UNSETTLED_CELLS_", "6"}, {"KEY_UNSETTLED_CELLS_", "9,0"}});
    for (const auto& [prefix, value] : damage) {
        SCOPED_TRACE(value);
        Save({"3"}, 1);
        // Has to follow Save, which would overwrite the damage.
        GetStore().SetString(Key(prefix), value);
        Enter();
        EXPECT_THAT(Board(), IsEmpty());
        EXPECT_TRUE(TakesMoves());
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("damaged")));
    }

    Save({"3"}, 1);
    // An empty launcher counts as missing, not damaged, so the board is kept.
    GetStore().SetString(Key("KEY_NEXT_INFO_"), "");
    Enter();
    EXPECT_EQ(Board(), Picture{"3...."});
    EXPECT_TRUE(TakesMoves());
}

TEST_P(BothGames, TheHighestStoredNumbersDoNotOverflow) {
    GetStore().SetInt(Key("KEY_SCORE_"), std::numeric_limits<int>::max());
    GetStore().SetString("KEY_SHOW_NEXT_BUFF_", "315537897599");
    // "u" is power 30, the highest. Two of them merge into one block that stays at 30, and the
    // full score stays where it is.
    Continue({"u"}, 30);
    Turn(0);
    EXPECT_EQ(Board(), Picture{"u...."});
    EXPECT_EQ(StoredInt("KEY_SCORE_"), std::numeric_limits<int>::max());
}

TEST_P(BothGames, ANewTopBlockPaysAScoreBonusOnce) {
    SetAds(AdMode::REWARD);
    struct Case {
        const char* button;
        int coins;
    };
    for (const Case& c : {Case{"OnClickDefault", 32}, Case{"OnClickWatch", 160}, Case{"OnGiveUp", 0}}) {
        SetCoins(0);
        Continue({"a"}, 10);
        Turn(0);
        EXPECT_EQ(Text("DialogScoreBonus2048/titleText"), "You get 2048!");
        EXPECT_FALSE(TakesMoves());
        Press(std::string("DialogScoreBonus2048/") + c.button);
        Wait(4);
        EXPECT_EQ(Coins(), c.coins);
        EXPECT_EQ(Has("pauseLayer"), IsDrop());
        TapToPlay();
        // One more turn without a dialog shows that the bonus is not offered again.
        Turn(4);
        EXPECT_TRUE(TakesMoves());
    }
}

TEST_P(BothGames, OnlyTheGamesOwnPowersCountForTheDay) {
    // Two blocks of one power less merge into the power under test. 9 counts only in Drop, 11 in
    // both games, 13 only in Vadiv and 14 in neither.
    for (const int power : {9, 11, 13, 14}) {
        Continue({std::string(1, "0123456789abcd"[power - 1])}, power - 1);
        Turn(0);
        const bool counts = IsDrop() ? power <= 12 : power >= 11 && power <= 13;
        EXPECT_EQ(DailyTaskUtils::GetDailyNumberGet(game.id, power), counts ? 1 : 0) << power;
    }
}

TEST_P(BothGames, ABonusBoughtInOneGameRunsInTheOtherUntilItsTimeIsUp) {
    SetCoins(80);
    Continue({"3"}, 2);
    Open("OnClickShowNext");
    Press("ShowNextDialog/OnClickUseCoin");
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(Text("nextBuffTimeText"), "19:59");
    EXPECT_EQ(Text("nextNumberContainer"), "2");
    Wait(1.1);
    EXPECT_EQ(Has("pauseLayer"), IsDrop());

    // The helpers take scene, keys and shape from this member, so from here on they all work on
    // the other game.
    game = IsDrop() ? VADIV : DROP;
    AdvanceClock(1195);
    Continue({"3"}, 2);
    EXPECT_EQ(Text("nextNumberContainer"), "2");
    EXPECT_FALSE(Has("OnClickShowNext"));

    // This wait passes the 1200 seconds. The next block already on show stays until the turn is
    // over, and only then does the offer return.
    Wait(5);
    EXPECT_TRUE(Has("nextBlock"));
    Turn(4);
    EXPECT_FALSE(Has("nextBlock"));
    Open("OnClickShowNext");
    Open("OnClickUseCoin");
    EXPECT_EQ(Text("ShowNextDialog/msgText"), "Not enough coins...");
    EXPECT_EQ(Coins(), 5);
}

TEST_P(BothGames, TheThirdGameOpensWithTheOfferWhichAVideoSettlesOnce) {
    SetAds(AdMode::REWARD);
    GetStore().SetInt(Key("KEY_GUIDE_DONE_"), 1);
    GetStore().SetInt(Key("KEY_COMPLETE_TIME_"), 2);
    Launch(game.scene);
    Wait(1);
    EXPECT_FALSE(TakesMoves());

    Press("ShowNextDialog/OnClickWatch");
    Wait(0.2);
    // The video has already settled the offer, so paying now must not take coins; 300 is what an
    // untouched store counts as.
    Press("OnClickUseCoin");
    Press("OnClickClose");
    Wait(2);
    TapToPlay();
    EXPECT_EQ(Coins(), 300);
    EXPECT_TRUE(Has("nextBlock") && TakesMoves());
}

TEST_P(BothGames, AQuitJustAfterTheOffersVideoKeepsTheBonus) {
    SetAds(AdMode::REWARD);
    Continue({"3"}, 2);
    Open("OnClickShowNext");
    Press("ShowNextDialog/OnClickWatch");
    Wait(0.2);
    Enter();
    EXPECT_TRUE(Has("nextBlock"));
}

TEST_P(BothGames, AReturnFromTheBackgroundPausesAndRestartBeginsAnew) {
    Continue({"3"}, 1);
    Background();
    Foreground();
    Wait(0.6);
    EXPECT_FALSE(TakesMoves());
    Open("OptionsDialog/OnClickRestart");
    EXPECT_THAT(Board(), IsEmpty());
}

TEST_P(BothGames, TheHubShowsTheCollectionTwoPowersBeyondTheBest) {
    GetStore().SetString(StatsKey("KEY_BLOCK_STATS_ALL_"), "2,40,12,3");
    Launch("GameIndex");
    Wait(1);
    if (Has("DailyDialog")) Press("OnClickClose");
    Open(IsDrop() ? "OnClickStatsDrop" : "OnClickStatsShoot");

    const Node& cells = Get("DialogStats/mCollectionLayer");
    // Power 12 is the best, so the cells run from 14 down to 2, which makes 13. Powers that were
    // never reached, such as 11, are shown with a count of 0.
    EXPECT_EQ(cells.ChildCount(), 13);
    EXPECT_EQ(cells.Size(), (Vec2{880, 1540}));
    EXPECT_EQ(cells.ChildAt(0).Get<Label>("numberBlock/numberText").Text(), IsDrop() ? "16384" : "16K");
    EXPECT_EQ(Text("Power_12/countText"), "×3");
    EXPECT_EQ(Text("Power_11/countText"), "×0");
    EXPECT_EQ(Get<Label>("Power_11/countText").Color(), Theme::ALERT);
    Press("OnClose");
    EXPECT_FALSE(Has("DialogStats"));
}

// GoogleTest joins a suite's tests by suite name across the sources of one binary, so this line
// also runs the BothGames tests of game_end_test.cpp when both are linked together. The tests are
// named after the scene, which is what the parameter prints.
INSTANTIATE_TEST_SUITE_P(Number2048, BothGames, testing::Values(VADIV, DROP),
                         testing::PrintToStringParamName());

}  // namespace

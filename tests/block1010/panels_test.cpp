/*
 * Adds panels and views straight to the dialog layer of a running game, so that they can be
 * checked without playing up to them. They still use the real store, so the balance, best score
 * and quests come from the position that was set up.
 */
#include "games/block1010/dialogs/dialog_game_over_sc.h"
#include "games/block1010/dialogs/dialog_new_best.h"
#include "games/block1010/views/star_views.h"
#include "shell/core/user_data.h"
#include "tests/block1010/block_fixture.h"

using BlockPanels = BlockFixture;

TEST_F(BlockPanels, ThePlainGameOverPanelCountsUpToTheScoreAndItsButtonsWork) {
    // The best score is stored as 5000 too. That leaves 1234 short of a new best and makes the
    // 5000-point quest ready to collect, hence the count of 1 below.
    Continue(Empty, "", 5000);
    Get("dialogLayer").Add<DialogGameOverSc>().OnShow("Block_1010", 1234);
    Wait(1.5);
    EXPECT_EQ(Text("DialogGameOver/scoreText"), "1234");
    EXPECT_TRUE(Has("DialogGameOver/bestIcon"));
    EXPECT_FALSE(Has("DialogGameOver/newBestIcon"));

    Press("musicBtn");
    EXPECT_EQ(GetStore().GetInt("KEY_MUSIC", 1), 0);
    EXPECT_TRUE(Has("musicBtn/Disable"));
    EXPECT_FALSE(Has("soundBtn/Disable"));

    EXPECT_EQ(Text("DialogGameOver/Count"), "1");
    Press("DialogGameOver/questBtn");
    Wait(0.5);
    Press("Quest_2300/OnCollect");
    Press("QuestDialog/OnClickClose");
    EXPECT_FALSE(Has("DialogGameOver/Count"));

    Press("OnClickDailyTask");
    Wait(SLIDE);
    Press("DailyDialog/OnClickClose");
    Press("OnClickRestart");
    Wait(0.1);
    EXPECT_EQ(Text("textCurrent"), "0");
}

TEST_F(BlockPanels, TheNewBestPanelSpreadsItsWingsAndGoes) {
    Continue(Empty, "");
    Get("dialogLayer").Add<DialogNewBest>().OnShow();
    // The panel closes between 2.9 and 3.1 seconds, so the wings are read just before that.
    Wait(2.9);
    // The negative x scale mirrors the wing.
    EXPECT_EQ(Get("wingRight").Scale(), (Vec2{-2.1F, 2.1F}));
    EXPECT_EQ(Get("wingLeft").Rotation(), -10);
    Wait(0.2);
    EXPECT_FALSE(Has("DialogNewBest"));
}

TEST_F(BlockPanels, TheStarViewsShowATrailAndTheBalance) {
    Continue(Empty, "");
    Get("dialogLayer").Add<StarCollectSc>({"Star"});
    auto& total = Get("dialogLayer").Add<StarTotalItem>({"Total", {0, 200}});
    Wait(0.5);
    EXPECT_EQ(Get("Star/star").Scale().x, 1.5F);
    EXPECT_GT(Get<Particles>("starTrail").LiveCount(), 0);
    EXPECT_EQ(Text("Total/amountText"), "300");

    UserData::AddCoin(5);
    total.RefreshStarAmount();
    total.ShowBurst();
    // The burst needs a frame to run before it has live particles.
    RunFrames(1);
    EXPECT_EQ(Text("Total/amountText"), "305");
    EXPECT_GT(Get<Particles>("Total/burstEffect").LiveCount(), 0);
}

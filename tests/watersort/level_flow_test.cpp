/*
 * Follows the bottle game from level to level: the guided start, the win, the panel with its
 * reward, restarts and returns to the app. Between the last pour and the panel lies a stretch of
 * animation in which the win is already settled, and many tests press or tap just there to see
 * that nothing is paid, logged or started twice. Progress, coins and the log serve as evidence,
 * since the screen alone would not show a double count.
 */
#include "games/watersort/rules/utils_water.h"
#include "shell/core/daily_task_utils.h"
#include "shell/core/user_data.h"
#include "tests/watersort/water_fixture.h"

namespace GameWaterSort {
namespace {

using WaterLevelFlow = WaterFixture;

TEST_F(WaterLevelFlow, ANewPlayerFollowsTheHandFromTheHubThroughThreeLevels) {
    Launch("GameIndex");
    Press("OnPlayWaterSort");
    Wait(1);
    EXPECT_EQ(Text("guideTitle"), "Let's play Water Sort");
    TapBottles({0});
    EXPECT_FALSE(Bottle(0).IsSelected()) << "only the bottle under the hand answers";
    Background();
    Foreground();
    EXPECT_FALSE(Has("OptionDialog"));

    for (const int level : {1, 2, 3}) {
        // Guided levels follow one another without a panel; the first panel comes after level 3.
        EXPECT_FALSE(Has("headerSection") || Has("bottomSection") || Has("levelDoneLayer"));
        EXPECT_EQ(Has("guideTitle"), level < 3);
        for (std::size_t step = 0; step < GuideSteps(level).size(); ++step) {
            ASSERT_EQ(Get<Image>("guideCursor").Color(), WHITE);
            // The hand points from below, so the tap goes 370 above it to hit the bottle.
            Tap(Where("guideCursor") + Vec2{0, 370});
            WaitForPours();
        }
        ASSERT_EQ(Progress(), level);
        EXPECT_FALSE(Has("guidePanel"));
        Wait(5);
    }
    // The guided levels have paid nothing so far; the first 10 coins come with the press on Next.
    EXPECT_EQ(UserData::GetCoinAmount(), 300);
    Press("OnClickNextLevel");
    Wait(5);
    EXPECT_EQ(Coins(), 310);
    EXPECT_EQ(Contents(), LEVEL_4);
    EXPECT_FALSE(Has("guidePanel"));
}

TEST_F(WaterLevelFlow, NextPaysOnceAndShowsAnAdvertFromLevelSixOn) {
    SetAds(AdMode::REWARD);
    StartAt(4);
    for (const int level : {4, 5}) {
        Solve(level);
        Wait(1.4);
        EXPECT_FALSE(Has("levelDoneLayer"));
        Wait(2);
        EXPECT_EQ(Text("GemSection/AmountText"), "+10");
        // The place is read once, before the first tap, so the second tap lands on the same spot
        // whatever the first has set off.
        const Vec2 next = Where("OnClickNextLevel");
        Tap(next);
        Tap(next);
        Wait(2.2);
        WaitForBottles();
        EXPECT_EQ(Text("levelLabel"), "Level " + std::to_string(level + 1));
        // The advert comes on the way into level 6, that is after level 5 is solved.
        EXPECT_EQ(Logged("Show interstitial"), level == 5 ? 1 : 0);
    }
    EXPECT_EQ(Coins(), 320);
    EXPECT_EQ(DailyTaskUtils::GetDailyPlayedTime("WaterSort"), 2);
    // Coming back from the advert does not count as a return to the app.
    EXPECT_FALSE(Has("OptionDialog"));
}

TEST_F(WaterLevelFlow, HomePaysOnceAfterALargeLevel) {
    StartAt(106);
    ASSERT_EQ(Get("bottleLayer").ChildCount(), 15);
    Solve(106);
    Wait(3);
    // Two of the 15 bottles, empty in the end, are gone from the final picture.
    EXPECT_EQ(Get("bottleLayer").ChildCount(), 13);
    EXPECT_FLOAT_EQ(Get("bottleLayer").Scale().x, 0.7F * 0.75F);
    Press("OnClickHome");
    Wait(1);
    EXPECT_EQ(Text("levelWaterSort"), "Lv. 107");
    EXPECT_EQ(Coins(), 310);
}

TEST_F(WaterLevelFlow, TheLastSourceLeavesTheGameAtTheWinAndFadesFromMidAir) {
    StartAt(1);
    // The source leaves the bottle layer at the win, so it is followed by a handle, which turns
    // false once the bottle is destroyed.
    const Handle<TubeSc> source = Bottle(1);
    TapBottles({1, 0});
    Wait(1.5);
    EXPECT_EQ(Contents(), "BBBB");
    ASSERT_TRUE(source);
    EXPECT_GT(source->WorldPosition().y, 200);
    EXPECT_LT(source->Opacity(), 1);
    Wait(0.3);
    EXPECT_FALSE(source);
}

TEST_F(WaterLevelFlow, TwoLastPoursAtOnceWinOnce) {
    StartAt(4);
    NearlySolveLevel4();
    // Both remaining pours, 0 to 4 and 2 to 3, are under way together, so each could claim to be
    // the one that wins.
    TapBottles({0, 4, 2, 3});
    Wait(3);
    EXPECT_EQ(Logged("level finish 4"), 1);
    EXPECT_EQ(Logged("WaterSort_Done"), 1);
    EXPECT_TRUE(Has("levelDoneLayer"));
}

TEST_F(WaterLevelFlow, NothingActsOnTheGameBetweenTheWinAndThePanel) {
    StartAt(4);
    NearlySolveLevel4();
    Pour({{0, 4}});
    TapBottles({2, 3});
    // Opened during the last pour, the options must be closed by the win, or they would stand in
    // front of the panel.
    Press("OnClickOptions");
    ASSERT_TRUE(Has("OptionDialog"));
    WaitForPours();

    for (const char* button :
         {"OnClickRestart", "OnClickOptions", "OnClickThemes", "OnClickDailyTask", "OnClickCoinItem"}) {
        // A button may already be hidden at this point, and pressing it would then fail the test
        // for the wrong reason.
        if (Has(button)) Press(button);
    }
    Background();
    Foreground();
    EXPECT_EQ(Get("dialogLayer").ChildCount(), 0);
    Wait(3);
    EXPECT_TRUE(Has("levelDoneLayer"));
    EXPECT_EQ(Logged("level start"), 1);
}

TEST_F(WaterLevelFlow, CoinsOfAVideoThatLandAfterTheWinDoNotSkipThePanel) {
    SetAds(AdMode::REWARD);
    StartAt(4);
    NearlySolveLevel4();
    TapBottles({0, 4, 2, 3});
    Press("OnClickCoinItem");
    Wait(0.5);
    Press("OnClickWatch");
    Wait(5);
    // The coins arrive after the win and must not be taken for a press on Next.
    EXPECT_EQ(Logged("level start 5"), 0);
    Press("OnClickNextLevel");
    Wait(3);
    // 300 at the start, 100 from the video and 10 for the level.
    EXPECT_EQ(Coins(), 410);
    EXPECT_EQ(Logged("level start 5"), 1);
}

TEST_F(WaterLevelFlow, TheRestartButtonWaitsForPoursAndCountsAsAFailure) {
    StartAt(4);
    TapBottles({0, 3});
    // Has no effect in mid-pour: the B still lands in bottle 3 and the level goes on.
    Press("OnClickRestart");
    WaitForPours();
    EXPECT_EQ(Contents(), "ACA BBBC CAAC B -");

    Press("OnClickRestart");
    // A second press during the restart does not log another failure.
    Press("OnClickRestart");
    WaitForBottles();
    EXPECT_EQ(Contents(), LEVEL_4);
    EXPECT_FALSE(Get<Button>("OnClickUndo").IsEnabled());
    EXPECT_EQ(Logged("level fail 4"), 1);
}

TEST_F(WaterLevelFlow, AReturnToTheAppOpensTheOptionsWhichRestartEvenInMidPour) {
    StartAt(4);
    TapBottles({0, 3});
    // A second return finds the options open and must not stack another dialog on them.
    for (int returns = 0; returns < 2; ++returns) {
        Background();
        Foreground();
    }
    EXPECT_EQ(Get("dialogLayer").ChildCount(), 1);
    Wait(0.6);
    Press("OptionDialog/OnClickRestart");
    WaitForBottles();
    EXPECT_EQ(Contents(), LEVEL_4);
    EXPECT_FALSE(Has("OptionDialog"));
    // Unlike the restart button, this way is not logged as a failure, and it need not wait for the
    // pour.
    EXPECT_EQ(Logged("level fail"), 0);
}

TEST_F(WaterLevelFlow, ABonusLevelIsAnnouncedAndTakesNoTapsUntilItStands) {
    GetStore().SetInt(KEY_PROGRESS, 14);
    Launch("GameWaterSort");
    Wait(1);
    EXPECT_EQ(Text("levelStartLabel"), "Bonus\nLevel 15");
    EXPECT_TRUE(Has("bonusIcon"));
    EXPECT_FALSE(Has("Bottle_0"));
    Wait(0.6);
    // The bottles exist by now but do not answer yet; 0.2 seconds later the same tap selects.
    TapBottles({0});
    EXPECT_FALSE(Bottle(0).IsSelected());
    Wait(0.2);
    TapBottles({0});
    EXPECT_TRUE(Bottle(0).IsSelected());
}

TEST_F(WaterLevelFlow, AChosenLevelIsPlayedOnceAndCutsShortTheOneBeingSetUp) {
    Launch("GameWaterSort");
    // The chosen level is used up as soon as it starts and falls back to 0, so it does not hold
    // for the next level too.
    UtilsWater::playingLevel() = 20;
    auto& game = Get<GameWaterController>("GameController");
    game.OnClickSkipTest();
    EXPECT_EQ(Text("levelLabel"), "Level 20");
    EXPECT_EQ(UtilsWater::playingLevel(), 0);
    Wait(0.5);
    // Level 20 is still being set up here. None of its bottles may remain among those of level 4.
    game.OnPlayLevel(4);
    WaitForBottles();
    EXPECT_EQ(Contents(), LEVEL_4);
}

}  // namespace
}  // namespace GameWaterSort

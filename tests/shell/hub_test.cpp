/*
 * Tests the hub scene, from the splash and the day's greeting to its records, buttons, sound
 * switch and card highlights. The tests plant values in the store, launch or change the scene, and
 * read back texts, dialogs, sounds and debug lines. The store and the clock carry over from one
 * launch to the next within a test, so the order of the launches matters.
 */
#include "shell/core/scene_controller.h"
#include "tests/shell/hub_fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using HubTest = HubFixture;

TEST_F(HubTest, AColdStartShowsTheSplashAndThenTheGuideOrTheHub) {
    for (const auto& [guideDone, scene] : {std::pair{0, "GameZanth"}, {1, "GameIndex"}}) {
        GetStore().SetInt("KEY_GUIDE_DONE_ZANTH", guideDone);
        Launch();
        // The two waits bracket the change of scene, which comes between 1.45 and 1.55 s after the
        // launch.
        Wait(1.45);
        EXPECT_EQ(Scene(), "LoadingScene");
        Wait(0.1);
        EXPECT_EQ(Scene(), scene);
    }
}

TEST_F(HubTest, ShowsTheRecordsAndOpensTheFourGames) {
    GetStore().SetInt("KEY_BEST_ZANTH", 18240);
    GetStore().SetInt("KEY_HEX_LEVEL", 7);
    GetStore().SetInt("KEY_1010_BEST", 7300);
    GetStore().SetInt("KEY_BEST_Shoot_2048", 12048);
    // The label names the level to play next, one above the highest completed: 41 gives "Lv. 42".
    GetStore().SetInt("KEY_WATER_MAX_COMPLETE_LEVEL", 41);
    OpenHub();
    EXPECT_THAT((std::vector{Text("bestScoreZanth"), Text("levelZanth"), Text("bestScore1010"),
                             Text("bestScoreTextShoot2048"), Text("levelWaterSort"), Text("CoinItem")}),
                ElementsAre("18240", "Lv. 7", "7300", "12048", "Lv. 42", "300"));

    for (const auto& [button, scene] : {std::pair{"OnPlayZanth", "GameZanth"},
                                        {"OnPlay1010", "Game1010"},
                                        {"OnPlayShoot2048", "Shoot2048"},
                                        {"OnPlayWaterSort", "GameWaterSort"}}) {
        OpenHub();
        Press(button);
        RunFrames(2);
        EXPECT_EQ(Scene(), scene);
    }
}

TEST_F(HubTest, TheFirstStartOfADayOffersTheTasksUnlessTheRatePromptIsDue) {
    const auto greeting = [this] {
        Launch("GameIndex");
        // The greeting is due between 0.35 and 0.45 s after the launch, so the layer is checked on
        // both sides of that moment.
        Wait(0.35);
        EXPECT_EQ(Get("dialogLayer").ChildCount(), 0);
        Wait(0.1);
        const auto dialogs = Get("dialogLayer").Children();
        // The name is returned only when exactly one dialog is open; otherwise the count is, so
        // two stacked dialogs fail with "2 dialogs".
        return dialogs.size() == 1 ? dialogs[0]->Name() : std::to_string(dialogs.size()) + " dialogs";
    };
    GetStore().SetInt("KEY_COMPLETE_TIME_Drop_2048", 2);
    GetStore().SetInt("KEY_COMPLETE_TIME_Shoot_2048", 1);
    EXPECT_EQ(greeting(), "DailyDialog");
    EXPECT_EQ(greeting(), "0 dialogs");
    // A new day brings a greeting again, and the rate prompt now takes the place of the tasks
    // instead of joining them.
    AdvanceClock(DAY);
    EXPECT_EQ(greeting(), "VoteDialog");

    Wait(0.6);
    Press("VoteDialog/OnClickVote");
    EXPECT_FALSE(Has("VoteDialog"));
    // Once the vote is given, a higher open count does not bring the prompt back.
    GetStore().SetInt("KEY_OPEN_TIME", 5);
    EXPECT_EQ(greeting(), "0 dialogs");
}

TEST_F(HubTest, NeitherTheGreetingNorADoubleTapOpensADialogTwice) {
    Launch("GameIndex");
    // Pressed before the greeting is due, so a dialog opened by hand must keep the greeting from
    // adding another.
    Open("OnClickDaily");
    EXPECT_EQ(Get("dialogLayer").ChildCount(), 1);

    for (const char* button :
         {"OnClickDaily", "OnClickVote", "OnClickStatsShoot", "OnClickStatsDrop", "OnClickCoinItem"}) {
        OpenHub();
        // No frame runs between the two taps, so the second comes before the first dialog has had
        // a frame to show itself.
        for (int tap = 0; tap < 2; ++tap) {
            GetEngine().GetInput().PointerDown(Where(button));
            GetEngine().GetInput().PointerUp();
        }
        Wait(0.1);
        EXPECT_EQ(Get("dialogLayer").ChildCount(), 1) << button;
    }
}

TEST_F(HubTest, AReturnAsksForAnAdvertAndOnlyAChangeOfSceneNoticesMidnight) {
    OpenHub();
    GetStore().SetInt("KEY_DAILY_PLAYTIME_GameDefault", 3);
    AdvanceClock(DAY);
    Background();
    Foreground();
    // Coming back from the background leaves the day's count alone, even a day later; the change
    // of scene below resets it.
    EXPECT_EQ(GetStore().GetInt("KEY_DAILY_PLAYTIME_GameDefault"), 3);

    SceneController::GotoIndexScene();
    Wait(1);
    EXPECT_EQ(GetStore().GetInt("KEY_DAILY_PLAYTIME_GameDefault"), 0);
    EXPECT_THAT(TakeDebugLines(), Contains("Show interstitial"));
    EXPECT_FALSE(Has("DailyDialog"));
    // Noticing the new day inside a running app does not count as another opening.
    EXPECT_EQ(GetStore().GetInt("KEY_OPEN_TIME"), 1);
}

TEST_F(HubTest, TheSoundSwitchClicksOnlyWhenItComesOn) {
    OpenHub();
    Press("OnClickSound");
    EXPECT_TRUE(TakeSounds().empty());
    // The relaunch shows that the switch was stored as off.
    OpenHub();
    EXPECT_TRUE(Has("OnClickSound/IconOff") && !Has("OnClickSound/IconOn"));
    Press("OnClickSound");
    EXPECT_THAT(TakeSounds(), ElementsAre("click"));
}

TEST_F(HubTest, TheCardsShineOneAfterAnother) {
    OpenHub();
    Hub().ShowButtonHighlight(0);
    Wait(1.75);
    // A shine travels from -540 to 460. At 1.75 s the first card's has arrived, the second's is
    // about halfway at -40, and the third's has not set out.
    EXPECT_EQ(Get("OnPlayZanth/Mask/Line1").Position().x, 460);
    EXPECT_NEAR(Get("OnPlay1010/Mask/Line1").Position().x, -40, 12);
    EXPECT_EQ(Get("OnPlayShoot2048/Mask/Line1").Position().x, -540);
}

}  // namespace

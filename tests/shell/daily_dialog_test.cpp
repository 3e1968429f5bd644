/*
 * Tests the daily task dialog: collecting a reward, moving on to the next ready task, and the
 * video task. Progress is planted in the store before the dialog opens, and payment is judged by
 * the balance, which starts at 300.
 */
#include "engine/ui/scroll_view.h"
#include "tests/shell/hub_fixture.h"

namespace {

using DailyDialogTest = HubFixture;

TEST_F(DailyDialogTest, CollectingPaysOnceAndMovesOnToTheNextReadyTask) {
    OpenHub();
    GetStore().SetInt("KEY_DAILY_NUMBER_GET_11ZANTH", 1);
    GetStore().SetInt("KEY_DAILY_PLAYTIME_GameDefault", 2);
    Open("OnClickDaily");
    EXPECT_EQ(Text("Task_2/progressText"), "2/3");
    EXPECT_FALSE(Has("Task_2/OnClickGet"));

    const Vec2 button = Where("Task_1/OnClickGet");
    Tap(button);
    // The spot was taken before the first tap, so this one lands where the button was; 325 shows a
    // single payment of 25.
    Tap(button);
    EXPECT_EQ(Text("CoinItem"), "325");
    EXPECT_EQ(Text("Task_1/progressText"), "COMPLETE!");
    EXPECT_EQ(Text("questDoneText"), "1");

    Wait(0.7);
    EXPECT_NEAR(Get<ScrollView>("ScrollView").VerticalPosition(), 0.013, 0.001);
    Press("Task_3/OnClickGet");
    EXPECT_EQ(StoredCoins(), 375);
    EXPECT_FALSE(Has("roundCorner"));
}

TEST_F(DailyDialogTest, TwoOpenListsPayForATaskOnce) {
    OpenHub();
    Hub().ShowDailyTaskDialog();
    Hub().ShowDailyTaskDialog();
    Wait(0.7);
    const Vec2 get = Where("Task_1/OnClickGet");
    Tap(get);
    Tap(Where("OnClickClose"));
    // Closing the front list uncovers the second, which was opened while the task was still
    // unpaid. Its button must not pay again.
    Tap(get);
    EXPECT_EQ(StoredCoins(), 325);
    EXPECT_EQ(Text("Task_1/progressText"), "COMPLETE!");
}

TEST_F(DailyDialogTest, TheVideoTaskPaysForEveryVideoThatIsWatchedToItsEnd) {
    const auto watch = [this](AdMode ads) {
        OpenHub(ads);
        Open("OnClickDaily");
        Wheel({}, -10);
        Press("Task_100/OnClickWatch");
        Wait(0.3);
    };
    watch(AdMode::NONE);
    EXPECT_EQ(Text("DailyDialog/msgText"), "Ads not ready...");
    watch(AdMode::SKIP);
    EXPECT_EQ(Text("Task_100/progressText"), "0/1");

    // The balance carries over between launches, so two videos give 300 + 100 = 400 and then 500.
    for (const int coins : {400, 500}) {
        watch(AdMode::REWARD);
        Press("Task_100/OnClickGet");
        EXPECT_EQ(StoredCoins(), coins);
    }
}

}  // namespace

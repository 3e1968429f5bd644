/*
 * Tests toasts, floating scores, the animated border and the options dialog, using a running hub
 * as the scene that holds them. Positions, opacity and presence are sampled at chosen moments of
 * their animations, so the waits go with the durations in the widgets.
 */
#include "shell/ui/dialogs/dialog_options_2048.h"
#include "shell/ui/widgets/border_animation_sc.h"
#include "shell/ui/widgets/score_add_text.h"
#include "tests/shell/hub_fixture.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using WidgetsTest = HubFixture;

TEST_F(WidgetsTest, ANewToastGetsItsFullTimeAndLeavesNoOtherStanding) {
    OpenHub();
    Node& sceneToast = Get("dialogTrans");
    Hub().ShowMessage("first");
    Open("CoinItem");
    Press("OnClickWatch");
    Wait(1.15);
    // The scene and the dialog each have a toast. The earlier one must be gone by now, while the
    // later one is still at full strength and fades only within the next 0.4 s.
    EXPECT_EQ(sceneToast.Opacity(), 0);
    EXPECT_EQ(Get("DialogWatchAd/dialogTrans").Opacity(), 1);
    Wait(0.4);
    EXPECT_EQ(Get("DialogWatchAd/dialogTrans").Opacity(), 0);
}

TEST_F(WidgetsTest, ScoresFloatTheirWayAndRemoveThemselves) {
    OpenHub();
    const Handle<ScoreAddText> slow = Hub().Add<ScoreAddText>();
    const Handle<ScoreAddText> down = Hub().Add<ScoreAddText>();
    slow->ShowScore({0, 0}, 0);
    down->ShowScore({0, 0}, 64, ScoreDirection::DOWN);
    Wait(0.7);
    EXPECT_EQ(slow->Text(), "+0");
    EXPECT_EQ(down->Position().y, -100);
    Wait(0.15);
    // A handle tests false once its node has removed itself, so the two scores are seen to leave
    // at different times.
    EXPECT_TRUE(slow && !down);
    Wait(0.2);
    EXPECT_FALSE(slow);
}

TEST_F(WidgetsTest, ABordersLinesRunRoundItForEver) {
    OpenHub();
    Hub().Add<BorderAnimationSc>({"frame", {}, {408, 408}}, WHITE);
    Wait(1.25);
    // Each place is the one before turned by a quarter: {-38, -200} becomes {200, -38}, then {38,
    // 200}, then {-200, 38}. The four lines therefore keep the same distance along their sides.
    for (const auto& [line, at] : {std::pair{"lineBottom", Vec2{-38, -200}},
                                   {"lineRight", {200, -38}},
                                   {"lineTop", {38, 200}},
                                   {"lineLeft", {-200, 38}}}) {
        EXPECT_NEAR((Where(line) - at).Length(), 0, 0.1) << line;
    }
}

TEST_F(WidgetsTest, TheOptionsDialogSwitchesVibrationAndStaysOpenForTheStore) {
    OpenHub();
    Get("dialogLayer").Add<DialogOptions2048>();
    Wait(0.6);
    Press("OnClickVibrate");
    EXPECT_FALSE(Has("OnClickVibrate/On"));
    EXPECT_TRUE(TakeDebugLines().empty());
    Press("OnClickVibrate");
    EXPECT_THAT(TakeDebugLines(), Contains(HasSubstr("100")));

    Press("OptionDialog/OnClickVote");
    EXPECT_TRUE(UserData::IsVoted());
    // That this button can still be pressed shows that the vote left the dialog open.
    Press("OptionDialog/OnClickClose");
    EXPECT_FALSE(Has("OptionDialog"));
}

}  // namespace

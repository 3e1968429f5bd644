/*
 * Drives pointer and wheel input through the engine and records which buttons and surfaces
 * respond. The helpers add buttons that note their own name and spread a drag over several frames,
 * so the trace shows who got a tap. The tests cover which node is hit, when a held press is lost,
 * that presses and releases pair up, and how a list tells scrolling from tapping.
 */
#include "engine/ui/scroll_view.h"
#include "tests/engine/probe.h"
#include "tests/support/engine_fixture.h"

namespace {

using testing::ElementsAre;

struct Surface : TouchArea {
    explicit Surface(Trace& trace) : TouchArea(FullScreen("surface")), trace(trace) {}
    void OnPointerDown(Vec2 /*position*/) override { trace.emplace_back("down"); }
    void OnPointerUp(Vec2 /*position*/) override { trace.emplace_back("up"); }
    Trace& trace;
};

class InputTest : public EngineFixture {
protected:
    Button& AddButton(Node& parent, const std::string& name, Vec2 at = {}) {
        return parent.Add<Button>({name, at, {200, 100}}, Note(trace, name));
    }

    // Moves once per frame, so a scrolling list can measure a speed, and releases at from + step ×
    // steps.
    void Drag(Vec2 from, Vec2 step, int steps) {
        engine->GetInput().PointerDown(from);
        for (int index = 1; index <= steps; ++index) {
            engine->GetInput().PointerMove(from + step * static_cast<float>(index));
            RunFrames(1);
        }
        engine->GetInput().PointerUp();
        RunFrames(1);
    }

    Trace trace;
};

TEST_F(InputTest, TheTopmostButtonThatCanBeHitTakesTheTap) {
    AddButton(Scene(), "bottom");
    // Turned by 90 degrees, the 200 by 100 button covers x only from -50 to 50. The tap at 80
    // therefore misses it and reaches "bottom".
    AddButton(Scene(), "turned").SetRotation(90);
    AddButton(Scene(), "hidden").SetActive(false);
    AddButton(Scene(), "flat").SetScale(0);
    AddButton(Scene(), "untouchable").SetTouchable(false);
    Node& mask = Scene().Add({"mask", {500, 0}, {10, 10}});
    mask.SetMasking(true);
    // Lies at the centre of the screen, but its mask shows only 10 by 10 units around x = 500.
    AddButton(mask, "masked", {-500, 0});

    Tap({0, 0});
    Tap({80, 0});
    // Unlike the hidden or untouchable ones, a disabled button still takes the tap: nothing below
    // it clicks.
    AddButton(Scene(), "disabled").SetEnabled(false);
    Tap({0, 0});
    EXPECT_THAT(trace, ElementsAre("turned", "bottom"));
}

TEST_F(InputTest, AHeldButtonDoesNotClickWhenLeftPausedOrCovered) {
    AddButton(Scene(), "button");
    // Ends at y = 90, outside the button, whose upper edge is at 50.
    Drag({}, {0, 30}, 3);

    const auto holdThrough = [this](const std::function<void()>& interruption) {
        engine->GetInput().PointerDown({});
        RunFrames(1);
        interruption();
        engine->GetInput().PointerUp();
        RunFrames(1);
    };
    holdThrough([this] {
        engine->SetInBackground(true);
        engine->SetInBackground(false);
    });
    holdThrough([this] { Scene().Add<Blocker>(FullScreen("dialog")); });
    EXPECT_TRUE(trace.empty());
}

TEST_F(InputTest, EveryPressEndsInExactlyOneRelease) {
    Scene().Add<Surface>(trace);
    engine->GetInput().PointerDown({});
    // A second press without a release must first end the one before it.
    engine->GetInput().PointerDown({1, 1});
    RunFrames(1);
    engine->SetInBackground(true);
    // Going to the background and this release may together end the press just once.
    engine->GetInput().PointerUp();
    RunFrames(1);
    EXPECT_THAT(trace, ElementsAre("down", "up", "down", "up"));
}

TEST_F(InputTest, AListScrollsByDragInertiaAndWheelAndItsButtonsStillWork) {
    auto& view = Scene().Add<ScrollView>({"view", {}, {200, 300}}, "rows");
    for (int row = 0; row < 13; ++row) {
        AddButton(view.Content(), std::to_string(row));
    }
    // Thirteen rows of 100 in a view of 300 leave 1000 units to scroll. Position 1 is the top and
    // 0 the bottom.
    view.StackRows(100);

    // Ten units are too few to scroll, so this counts as a tap on the middle row of the three in
    // view.
    Drag({}, {0, 5}, 2);
    EXPECT_THAT(trace, ElementsAre("1"));
    EXPECT_EQ(view.VerticalPosition(), 1);

    // 120 of 1000 units bring the position to about 0.88, and no button may click.
    Drag({}, {0, 20}, 6);
    const float atRelease = view.VerticalPosition();
    EXPECT_NEAR(atRelease, 0.88, 0.02);
    Wait(3);
    EXPECT_LT(view.VerticalPosition(), atRelease - 0.1F);

    engine->GetInput().Wheel({}, -50);
    Tap({});
    EXPECT_EQ(view.VerticalPosition(), 0);
    // At the bottom rows 10 to 12 are in view, so the centre hits row 11.
    EXPECT_THAT(trace, ElementsAre("1", "11"));
}

}  // namespace

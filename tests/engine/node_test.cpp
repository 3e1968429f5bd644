/*
 * Covers the node tree: how placements become world positions, and when nodes start, update, die
 * and are freed. Probes record their hooks in a trace while nodes are hidden, moved or destroyed,
 * sometimes in the middle of a walk over the tree. Destruction has two stages, dead at once and
 * freed with the frame, and several tests depend on that gap. The last ones relaunch the engine to
 * check canvas sizes and the lifetime of services.
 */
#include "engine/scene/service.h"
#include "tests/engine/probe.h"
#include "tests/support/engine_fixture.h"

namespace {

using testing::ElementsAre;
using NodeTest = EngineFixture;

MATCHER_P2(IsAt, x, y, "") {
    return (arg - Vec2{static_cast<float>(x), static_cast<float>(y)}).Length() < 0.01F;
}

TEST_F(NodeTest, AnchorsPivotsScaleAndRotationAddUpToAWorldPosition) {
    Node& panel = Scene().Add({"panel", {0, -100}, {200, 100}, Anchor::TOP});
    Node& corner = panel.Add({"corner", {-10, 0}, {}, Anchor::RIGHT});
    // The canvas top is at 960, so the panel's centre is at 860. Its right edge is at 100, and 10
    // less gives 90.
    EXPECT_THAT(corner.WorldPosition(), IsAt(90, 860));

    panel.SetPivot(Anchor::LEFT);
    // With the pivot on the left the panel runs from x = 0 to 200, which puts the corner at 190.
    EXPECT_THAT(corner.WorldPosition(), IsAt(190, 860));

    panel.SetScale(2);
    panel.SetRotation(90);
    // The corner is 190 from the pivot, doubled to 380 and turned to point up: 860 + 380 = 1240.
    EXPECT_THAT(corner.WorldPosition(), IsAt(0, 1240));
    EXPECT_THAT(panel.WorldToLocal({0, 1240}), IsAt(190, 0));
}

TEST_F(NodeTest, ANewParentKeepsTheWorldOrTheLocalPosition) {
    Node& left = Scene().Add({"left", {-100, 0}, {50, 50}});
    Node& right = Scene().Add({"right", {100, 0}, {400, 400}});
    Node& tile = left.Add({"tile", {0, 5}, {}, Anchor::TOP});

    tile.SetParent(right);
    EXPECT_THAT(tile.WorldPosition(), IsAt(-100, 30));
    tile.SetParent(left, Node::Keep::LOCAL_POSITION);
    // Seen from the right node at (100, 0), the world position (-100, 30) was (-200, 30). That
    // local value is carried over unchanged, so this time the tile moves in the world.
    EXPECT_THAT(tile.Position(), IsAt(-200, 30));
    EXPECT_EQ(Scene().Find("left/tile"), &tile);
    EXPECT_EQ(right.ChildCount(), 0);
}

TEST_F(NodeTest, ADestroyedNodeIsDeadAtOnceAndFreedWithTheFrame) {
    Trace trace;
    auto& dialog = Scene().Add<Probe>({"dialog"});
    const Handle<Probe> label = dialog.Add<Probe>({"label"});
    dialog.onDestroy = Note(trace, "dialog");
    label->onDestroy = Note(trace, "label");

    dialog.Destroy();
    // The second call has no effect: each hook runs once, the child's before its parent's.
    dialog.Destroy();
    EXPECT_THAT(trace, ElementsAre("label", "dialog"));
    EXPECT_FALSE(label);
    EXPECT_EQ(Scene().ChildCount(), 0);
    EXPECT_FALSE(dialog.Add({"too late"}).IsAlive());
    // The handle already tests false, yet the node can be read until the frame ends.
    EXPECT_EQ(label->Name(), "label");

    RunFrames(1);
    // From here on the references to the dialog dangle as well; only the handle can still notice.
    EXPECT_DEATH(label->Name(), "empty handle");
}

TEST_F(NodeTest, NodesMayDestroyThemselvesAndTheirSiblingsWhileTheyAreWalked) {
    Trace trace;
    auto& first = Scene().Add<Probe>();
    auto& second = Scene().Add<Probe>();
    Scene().Add<Probe>().onUpdate = Note(trace, "third");
    second.onUpdate = Note(trace, "second");
    first.onUpdate = [&] {
        // The closure being run belongs to the node it destroys. It may carry on because the
        // memory stays until the end of the frame.
        first.Destroy();
        second.Destroy();
        trace.emplace_back("first");
    };
    RunFrames(2);
    EXPECT_THAT(trace, ElementsAre("first", "third", "third"));
}

TEST_F(NodeTest, AHiddenNodeStartsWhenItFirstShowsAndOnlyThen) {
    Trace trace;
    Node& section = Scene().Add({"section"});
    section.Add<Probe>().onStart = Note(trace, "start");
    section.SetActive(false);
    RunFrames(2);
    EXPECT_TRUE(trace.empty());

    // Shows the section twice, to prove that the second time does not start the node again.
    for (int time = 0; time < 2; ++time) {
        section.SetActive(true);
        RunFrames(1);
        section.SetActive(false);
    }
    EXPECT_THAT(trace, ElementsAre("start"));
}

TEST_F(NodeTest, TheCanvasKeepsTheSideThatItIsToldTo) {
    Relaunch({540, 1170});
    // This screen is narrower than the 1080 by 1920 design, so the width stays and the height
    // becomes 1080 × 1170 / 540 = 2340.
    EXPECT_THAT(Scene().Size(), IsAt(1080, 2340));
    Relaunch({1536, 2048});
    // Here the height stays, and the width is 1920 × 1536 / 2048 = 1440.
    EXPECT_THAT(Scene().Size(), IsAt(1440, 1920));
    Scene().SetMatch(ScreenMatch::WIDTH);
    // Matching is set through the scene but holds for the overlay too: 1080 × 2048 / 1536 = 1440.
    EXPECT_THAT(engine->Overlay().Size(), IsAt(1080, 1440));
}

struct Counter : Service<Counter> {
    Counter() : Service("Counter") {}
    int count = 0;
};

TEST_F(NodeTest, AServiceOutlivesScenesButNotTheLaunch) {
    Counter::Install().count = 7;
    engine->RegisterScene("Next", [](Canvas&) {});
    engine->LoadScene("Next");
    RunFrames(1);
    // Installing again returns the instance that exists, with its count intact.
    EXPECT_EQ(Counter::Install().count, 7);

    Relaunch();
    EXPECT_FALSE(Counter::IsInstalled());
}

}  // namespace

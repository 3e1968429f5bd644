/*
 * Pins down what happens in a frame and in what order: posted results, input, node updates,
 * routines, tweens and destruction. The tests queue work on the engine, run a known number of
 * frames of a sixtieth of a second, and compare the trace that the callbacks left. Others cover
 * when the engine may rest, how long waits last, what a pause or a scene change stops, and whose
 * death cancels a routine. Each routine belongs to a node, passed as its first parameter or, for a
 * member routine, the object itself.
 */
#include "engine/motion/tweens.h"
#include "tests/engine/probe.h"
#include "tests/support/engine_fixture.h"

namespace {

using testing::ElementsAre;
using FrameTest = EngineFixture;

// The callback is taken by value because a coroutine keeps its parameters in its own frame; a
// reference to the caller's temporary would dangle after the first wait.
Routine NoteAfter(Node& /*owner*/, float seconds, std::function<void()> note) {
    co_await Seconds(seconds);
    note();
}

Routine NoteAtEndOfFrame(Node& /*owner*/, std::function<void()> note) {
    co_await EndOfFrame();
    note();
}

TEST_F(FrameTest, TheStepsOfAFrameComeInTheirOrder) {
    Trace trace;
    Scene().Add<Button>(FullScreen("button"), Note(trace, "input"));
    engine->GetInput().PointerDown({});
    // Two frames long and begun before the first of them, so it ends in the second frame, the one
    // under test.
    NoteAfter(Scene(), 2.0F / 60, Note(trace, "routine"));
    RunFrames(1);

    // The work is set up in a different order from the one expected, so the trace shows the
    // engine's order and not that of the calls.
    auto& doomed = Scene().Add<Probe>();
    NoteAtEndOfFrame(Scene(), [&] {
        trace.emplace_back("end of frame");
        // A node added this late still starts within the same frame, as does the one that the
        // tween adds.
        Scene().Add<Probe>().onStart = Note(trace, "last start");
    });
    doomed.DestroyAtEndOfFrame();
    doomed.onDestroy = Note(trace, "destruction");
    Tweens::Sequence(Scene())
        .AppendCallback([&] {
            trace.emplace_back("tween");
            Scene().Add<Probe>().onStart = Note(trace, "late start");
        })
        .Play();
    doomed.onUpdate = Note(trace, "update");
    doomed.onStart = Note(trace, "start");
    engine->GetInput().PointerUp();
    engine->Post(Note(trace, "result"));
    RunFrames(1);

    EXPECT_THAT(trace, ElementsAre("result", "input", "start", "update", "routine", "tween", "late start",
                                   "destruction", "end of frame", "last start"));
}

TEST_F(FrameTest, TheEngineRestsOnlyWhileNothingIsAboutToHappen) {
    Scene().CallAfter(1, [] {});
    EXPECT_TRUE(engine->CanRestFor(0.6));
    engine->SetTimeScale(2);
    // At double speed the call is due after 0.5 real seconds, which is less than 0.6.
    EXPECT_FALSE(engine->CanRestFor(0.6));

    Tweens::Scale(Scene(), 2, 0.1F).Play();
    EXPECT_FALSE(engine->CanRestFor(0.1));
    engine->SetCovered(true);
    // Covering the game pauses both the tween and the call, so neither is about to happen.
    EXPECT_TRUE(engine->CanRestFor(5));
    engine->Post([this] { engine->SetCovered(false); });
    // A posted callback needs a frame even while the game is covered.
    EXPECT_FALSE(engine->CanRestFor(0.1));
    // At double speed the call's one second takes 30 frames; one more allows for the frame that
    // uncovers the game.
    RunFrames(31);
    EXPECT_TRUE(engine->CanRestFor(5));
}

TEST_F(FrameTest, WaitsTakeWholeFramesAndEndInTheOrderInWhichTheyBegan) {
    Trace trace;
    // Starts the waits from inside the first frame, so they are counted from the frame after it.
    Scene().CallAfter(0, [&] {
        NoteAfter(Scene(), 0.15F, Note(trace, "nine frames"));
        // 0.14 seconds are 8.4 frames and round up to nine, the same as 0.15. The tie is settled
        // by which wait began first.
        Scene().CallAfter(0.14F, Note(trace, "nine too"));
        NoteAfter(Scene(), 0, Note(trace, "next frame"));
        Scene().CallAfter(0.1F, Note(trace, "cancelled"), "Check");
        Scene().CancelCalls("Check");
    });
    RunFrames(1);
    EXPECT_TRUE(trace.empty());
    RunFrames(8);
    EXPECT_THAT(trace, ElementsAre("next frame"));
    RunFrames(1);
    EXPECT_THAT(trace, ElementsAre("next frame", "nine frames", "nine too"));
}

// Holds a copy of the shared trace in its coroutine frame, so the trace's use count tells whether
// that frame has been freed.
Routine WaitForHelper(Node& /*owner*/, Handle<Node> helper, std::shared_ptr<Trace> trace) {
    co_await NoteAfter(*helper, 0.1F, Note(*trace, "helper"));
    trace->emplace_back("waiter");
}

TEST_F(FrameTest, ARoutineMayAwaitAnotherAndIsFreedWhenEitherOwnerDies) {
    enum class Dies { NEITHER, HELPER, WAITER };
    // If the helper dies, the routine awaited is cancelled and takes the waiter with it. If the
    // waiter dies, the helper's routine still finishes on its own.
    for (const auto& [dies, expected] : {std::pair{Dies::NEITHER, Trace{"helper", "waiter"}},
                                         {Dies::HELPER, {}},
                                         {Dies::WAITER, {"helper"}}}) {
        const auto trace = std::make_shared<Trace>();
        Node& waiter = Scene().Add({"waiter"});
        Node& helper = Scene().Add({"helper"});
        WaitForHelper(waiter, helper, trace);
        if (dies == Dies::HELPER) helper.Destroy();
        if (dies == Dies::WAITER) waiter.Destroy();
        Wait(0.2);
        EXPECT_EQ(*trace, expected);
        // Only the test's own pointer is left, so no coroutine frame leaked.
        EXPECT_EQ(trace.use_count(), 1);
    }
}

Routine AwaitLater(Node& /*owner*/, Routine other, std::shared_ptr<Trace> trace) {
    co_await Seconds(0.2F);
    co_await other;
    trace->emplace_back("waiter");
}

TEST_F(FrameTest, AwaitingARoutineThatHasEndedGoesOnOrIsCancelledWithIt) {
    for (const bool cancelled : {false, true}) {
        const auto trace = std::make_shared<Trace>();
        Node& helper = Scene().Add({"helper"});
        // The inner routine ends after 0.1 seconds, or is cancelled at once, long before it is
        // awaited at 0.2.
        AwaitLater(Scene(), NoteAfter(helper, 0.1F, [] {}), trace);
        if (cancelled) helper.Destroy();
        Wait(0.2);
        EXPECT_EQ(trace->empty(), cancelled);
        EXPECT_EQ(trace.use_count(), 1);
    }
}

// Has a virtual function and a field, so in a class that derives from it first the Node part does
// not start at the object's own address. Finding a member routine's owner then takes a real
// conversion.
struct FirstBase {
    virtual ~FirstBase() = default;
    Trace* trace = nullptr;
};

struct NodeAsSecondBase : FirstBase, Node {
    Routine Tick() {
        for (int tick = 0; tick < 5; ++tick) {
            co_await NextFrame();
            trace->emplace_back("tick");
        }
    }
};

TEST_F(FrameTest, AMemberRoutineDiesWithItsNodeWhicheverBaseThatIs) {
    Trace trace;
    auto& node = Scene().Add<NodeAsSecondBase>();
    node.trace = &trace;
    node.Tick();
    RunFrames(2);
    // Three of the five ticks are still to come and must not run on the dead node.
    node.Destroy();
    RunFrames(2);
    EXPECT_THAT(trace, ElementsAre("tick", "tick"));
}

TEST_F(FrameTest, AStallCountsForATenthOfASecondAndTheTimeScaleSparesUnscaledTweens) {
    Node& scaled = Scene().Add({"scaled"});
    Node& unscaled = Scene().Add({"unscaled"});
    Tweens::MoveX(scaled, 100, 1).Eased(Ease::LINEAR).Play();
    Tweens::MoveX(unscaled, 100, 1).Eased(Ease::LINEAR).Unscaled().Play();
    engine->SetTimeScale(0.5F);
    // Thirty seconds count as 0.1. Scaled by 0.5 that moves 100 × 0.05 = 5, unscaled 100 × 0.1 =
    // 10.
    engine->RunFrame(30);
    EXPECT_FLOAT_EQ(scaled.Position().x, 5);
    EXPECT_FLOAT_EQ(unscaled.Position().x, 10);
}

TEST_F(FrameTest, WhilePausedOnlyTheOverlayRuns) {
    Trace trace;
    auto& game = Scene().Add<Probe>();
    game.onPause = [&](bool paused) { trace.emplace_back(paused ? "pause" : "resume"); };
    Scene().Add<Button>(FullScreen("button"), Note(trace, "game button"));
    RunFrames(1);
    // Set after the first frame, so that the frame which starts the nodes leaves no entry.
    game.onUpdate = Note(trace, "game");
    NoteAfter(game, 0, Note(trace, "routine"));

    engine->SetCovered(true);
    // The game is paused already, so going to the background and back must not report a second
    // pause or an early resume.
    engine->SetInBackground(true);
    engine->SetInBackground(false);
    auto& advert = engine->Overlay().Add<Probe>();
    advert.onUpdate = Note(trace, "advert");
    Tap({});
    advert.Destroy();
    engine->SetCovered(false);
    RunFrames(1);
    // The tap lasts two frames, hence two entries from the advert and none from the button
    // beneath.
    EXPECT_THAT(trace, ElementsAre("pause", "advert", "advert", "resume", "game", "routine"));
}

TEST_F(FrameTest, ASceneChangesWhenItsHandlerHasReturnedAndGetsNoMoreInput) {
    Trace trace;
    engine->RegisterScene("Next",
                          [&](Canvas& canvas) { canvas.Add<Probe>().onStart = Note(trace, "next starts"); });
    Scene().Add<Probe>().onDestroy = Note(trace, "old scene dies");
    Scene().Add<Button>(FullScreen("button"), [&] {
        engine->LoadScene("Next");
        trace.emplace_back("handler returns");
    });
    // Both taps are queued for one frame. The first asks for the new scene, so the second must not
    // reach the old button.
    for (int tap = 0; tap < 2; ++tap) {
        engine->GetInput().PointerDown({});
        engine->GetInput().PointerUp();
    }
    RunFrames(1);
    EXPECT_THAT(trace, ElementsAre("handler returns", "old scene dies", "next starts"));
    EXPECT_EQ(engine->SceneName(), "Next");
}

}  // namespace

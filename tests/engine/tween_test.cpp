/*
 * Tests easing curves and tween plans by letting time pass and reading the node's position,
 * rotation and opacity. A plan is built by chaining steps and runs once Play is called; the node
 * it was started for is its owner. The tests cover when start values are read, how loops repeat,
 * how plans are killed by id, and what happens when an owner or another target dies.
 */
#include "engine/motion/tweens.h"
#include "tests/engine/probe.h"
#include "tests/support/engine_fixture.h"

namespace {

using testing::ElementsAre;

class TweenTest : public EngineFixture {
protected:
    float X() const { return node.Position().x; }

    // Initialised from the scene, which the base fixture must have ready by the time members are
    // constructed.
    Node& node = Scene().Add({"node"});
    Trace trace;
};

TEST(EaseTest, CurvesHaveTheirKnownMiddles) {
    // The values follow from the formulas, for example OUT_QUAD 1 - 0.5² = 0.75 and OUT_EXPO 1 -
    // 2^-5 = 0.96875.
    for (const auto& [ease, middle] : {std::pair{Ease::FLASH, 0.5F},
                                       {Ease::OUT_QUAD, 0.75F},
                                       {Ease::IN_SINE, 0.2929F},
                                       {Ease::OUT_SINE, 0.7071F},
                                       {Ease::IN_BACK, -0.0877F},
                                       {Ease::OUT_BACK, 1.0877F},
                                       {Ease::OUT_EXPO, 0.9688F}}) {
        EXPECT_NEAR(ApplyEase(ease, 0.5F), middle, 1e-4);
        EXPECT_EQ(ApplyEase(ease, 1), 1);
    }
}

TEST_F(TweenTest, EachChangeOfASequenceStartsFromWhereItFindsItsValue) {
    // The timeline: a move from 0.5 to 1, a pause to 1.5, then a move back until 2.5 with a fade
    // beside it until 2. The inserted callback has an absolute time, 1.25.
    Tweens::MoveX(node, 100, 0.5F)
        .Delayed(0.5F)
        .AppendInterval(0.5F)
        .Append(Tweens::MoveX(node, 0, 1).Eased(Ease::LINEAR))
        .Join(Tweens::Fade(node, 0, 0.5F))
        .InsertCallback(1.25F, Note(trace, "inserted"))
        .AppendCallback(Note(trace, "done"))
        .Play();
    // Comes after Play but before the delay ends, so the move starts from 60 and not from 0.
    node.SetPosition({60, 0});

    Wait(0.75);
    // Halfway through, the default easing has covered three quarters of the way: 60 + 0.75 × 40 =
    // 90.
    EXPECT_NEAR(X(), 90, 0.01);
    Wait(1.25);
    EXPECT_NEAR(X(), 50, 0.01);
    EXPECT_EQ(node.Opacity(), 0);
    EXPECT_THAT(trace, ElementsAre("inserted"));
    Wait(0.5);
    EXPECT_EQ(X(), 0);
    EXPECT_THAT(trace, ElementsAre("inserted", "done"));
}

TEST_F(TweenTest, ARestartingLoopPutsEverythingBackAndAnIncrementalOneAddsUp) {
    Tweens::MoveX(node, 60, 0.5F).Eased(Ease::LINEAR).Append(Tweens::Fade(node, 0, 0.5F)).Loop().Play();
    Tweens::RotateBy(node, -60, 0.5F).Eased(Ease::FLASH).Loop(LoopType::INCREMENTAL).Play();
    Wait(2.25);
    // A quarter second into the third round the move is half done, and the fade of the round
    // before has been undone.
    EXPECT_NEAR(X(), 30, 0.01);
    EXPECT_EQ(node.Opacity(), 1);
    // 4.5 rounds of -60 degrees, each added to the last, make -270.
    EXPECT_NEAR(node.Rotation(), -270, 0.01);
}

TEST_F(TweenTest, ARelativeMoveAddsToADrag) {
    Tweens::MoveBy(node, {0, 350}, 0.1F).Play();
    RunFrames(3);
    // Shifts the node halfway through. The tween adds only its own share per frame, so the end is
    // (0, 350) + (20, 10).
    node.SetPosition(node.Position() + Vec2{20, 10});
    RunFrames(3);
    EXPECT_NEAR((node.Position() - Vec2{20, 360}).Length(), 0, 0.01);
}

TEST_F(TweenTest, ShakesAndPunchesMoveWithinTheirStrengthAndEndAtRest) {
    node.SetPosition({5, 5});
    Tweens::ShakePosition(node, 1, 10, 50, 90).Join(Tweens::PunchRotation(node, 20, 1, 5, 1)).Play();
    float farthest = 0;
    float lowestAngle = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        farthest = std::max(farthest, (node.Position() - Vec2{5, 5}).Length());
        lowestAngle = std::min(lowestAngle, node.Rotation());
    }
    EXPECT_NEAR(farthest, 8, 2.01);
    EXPECT_NEAR(lowestAngle, -16, 0.1);
    // Compared exactly, since no remainder of the shake may be left behind.
    EXPECT_EQ(node.Position(), (Vec2{5, 5}));
    EXPECT_EQ(node.Rotation(), 0);
}

TEST_F(TweenTest, AKilledTweenCallsNothingAndIdsOfDifferentKindsNeverMeet) {
    const auto play = [&](const char* name, const TweenId& id) {
        Tweens::Sequence(node).AppendInterval(0.1F).AppendCallback(Note(trace, name)).Id(id).Play();
    };
    play("node", node);
    // The same number as the node's own id, but given as an int, so killing by node must not match
    // it.
    play("number", static_cast<int>(node.InstanceId()));
    play("text", "combo");
    Tweens::Kill(node);
    Tweens::Kill("combo");
    Wait(0.2);
    EXPECT_THAT(trace, ElementsAre("number"));
}

TEST_F(TweenTest, APlanOutlivesItsOtherTargetsButNotItsOwnerEvenInItsOwnCallback) {
    Node& other = Scene().Add({"other"});
    Tweens::MoveX(node, 10, 0.1F)
        .Append(Tweens::MoveX(other, 10, 0.1F))
        .AppendCallback([&] {
            trace.emplace_back("survived");
            node.Destroy();
        })
        .AppendCallback(Note(trace, "after its owner"))
        .Play();
    // Its step still takes up its 0.1 seconds in the plan, but moves nothing.
    other.Destroy();
    Wait(0.5);
    // Once the callback has destroyed the owner, the plan ends without running the callback after
    // it.
    EXPECT_THAT(trace, ElementsAre("survived"));
}

}  // namespace

/*
 * Plays pours in the running scene and checks them at chosen moments: selection, lift and tilt,
 * stream, water surfaces and return. Level 4 is the usual start, and its five bottles, two of them
 * empty, allow the same known pours in each test. TapBottles only starts a pour, so a test can
 * look into the middle of it, while Pour and WaitForPours run it to its end. The exact waits
 * depend on the timing of the pour animation, and a change to that timing means adjusting them.
 */
#include "games/watersort/rules/water_theme_config.h"
#include "tests/watersort/water_fixture.h"

namespace GameWaterSort {
namespace {

using testing::ElementsAre;

class WaterPouring : public WaterFixture {
protected:
    /// How far a bottle's surface stands above its floor.
    float Surface(int index) { return Bottle(index).GetTopWater()->AnchoredPosition().y; }
    bool HasStream(int index) { return Bottle(index).Get("fillingLine").IsActive(); }
};

TEST_F(WaterPouring, TapsLiftLowerAndMoveTheSelection) {
    StartAt(4);
    ASSERT_EQ(Contents(), LEVEL_4);
    // Taps one bottle, gives it time to move, and returns the indices of those standing at the
    // lifted height of 80.
    const auto liftedAfter = [this](int tapped) {
        TapBottles({tapped});
        Wait(0.1);
        std::string lifted;
        for (int index = 0; index < 5; ++index) {
            if (Bottle(index).Position().y == 80) lifted += std::to_string(index);
        }
        return lifted;
    };
    // An empty bottle cannot be a source, so the first tap on it selects nothing.
    EXPECT_EQ(liftedAfter(3), "");
    EXPECT_EQ(liftedAfter(0), "0");
    EXPECT_EQ(liftedAfter(1), "1");
    EXPECT_EQ(liftedAfter(1), "");

    // Bottle 1 gives its C to bottle 3 and takes the B of bottle 0, which makes it BBBB. From then
    // on it can neither be selected nor take the selection from bottle 2.
    Pour({{1, 3}, {0, 1}});
    EXPECT_EQ(liftedAfter(1), "") << "a complete bottle";
    EXPECT_EQ(liftedAfter(2), "2");
    EXPECT_EQ(liftedAfter(1), "2");
}

TEST_F(WaterPouring, APourLiftsTiltsFlowsAndReturns) {
    StartAt(4);
    Pour({{2, 4}});
    // Drops the sounds of the preparing pour, so that the list at the end holds those of one pour.
    TakeSounds();
    TapBottles({2, 3});
    EXPECT_EQ(Bottle(3).GetWaterHeight(), 2) << "the room is reserved at once";

    Wait(0.38);
    EXPECT_EQ(Bottle(2).Position(), Vec2(210, 400));
    EXPECT_FLOAT_EQ(Bottle(2).Rotation(), -68.1F);
    EXPECT_FALSE(HasStream(3));

    Wait(0.53);
    EXPECT_TRUE(HasStream(3));
    // Halfway through the flow the tilt is midway between its start of 68.1 and its end of 81.5
    // degrees, and bottle 3 stands at about half of its final 2 * 95 = 190.
    EXPECT_NEAR(Bottle(2).Rotation(), -(68.1F + 81.5F) / 2, 0.5F);
    EXPECT_NEAR(Surface(3), 90, 5);
    EXPECT_NEAR(Surface(2), 229, 5);

    Wait(0.53);
    EXPECT_FALSE(HasStream(3));
    EXPECT_EQ(Contents(), "ACAB BBBC C AA C");
    // The water has changed bottles, but the source counts as pouring until it is back in its
    // place.
    EXPECT_TRUE(Bottle(2).IsPouring());

    Wait(0.4);
    EXPECT_FALSE(Bottle(2).IsPouring());
    EXPECT_EQ(Bottle(2).Position(), Vec2(0, 0));
    EXPECT_EQ(Bottle(2).GetTopWater()->WorldTransform().xAxis, Vec2(1, 0));
    EXPECT_THAT(TakeSounds(), ElementsAre("water_tubeclick", "water_pouring02"));
}

TEST_F(WaterPouring, OnlyWhatFitsIsPoured) {
    StartAt(4);
    // After the first two pours bottle 2 is CAA and bottle 0 is ACA. Only one of the two A units
    // fits, so bottle 2 keeps CA.
    Pour({{2, 3}, {0, 4}, {2, 0}});
    EXPECT_EQ(Contents(), "ACAA BBBC CA C B");
    EXPECT_EQ(Surface(2), 2 * 95);
}

TEST_F(WaterPouring, ABottleThatRunsEmptyHoldsWaterAtItsLipAsLongAsItPours) {
    StartAt(4);
    Pour({{1, 3}, {2, 4}});
    EXPECT_FALSE(Has("dregs/Pool"));
    // Bottle 3 holds a single C and pours it onto the C of bottle 4, so it is empty while still
    // tilted.
    TapBottles({3, 4});
    Wait(0.85);
    const auto& pool = Get<Image>("Bottle_3/dregs/Pool");
    EXPECT_EQ(pool.Color(), Bottle(4).GetTopWater()->Color());
    EXPECT_NEAR(pool.WorldTransform().xAxis.y, 0, 1e-4);
    EXPECT_NEAR(pool.WorldPosition().y, Bottle(3).WorldPosition().y, 15);
    WaitForPours();
    EXPECT_FALSE(Has("dregs/Pool"));
}

TEST_F(WaterPouring, TwoBottlesFillOneAtOnce) {
    StartAt(4);
    TapBottles({1, 3});
    Wait(0.3);
    TapBottles({2, 3});
    Wait(0.8);
    EXPECT_EQ(Bottle(3).GetTopWater()->GetHeight(), 1) << "the first has landed";
    // The end of the first pour must not switch off the stream that the second still needs. The
    // tap that follows shows that a bottle being filled cannot be selected.
    EXPECT_TRUE(HasStream(3));
    TapBottles({3});
    EXPECT_FALSE(Bottle(3).IsSelected());

    WaitForPours();
    EXPECT_EQ(Contents(), "ACAB BBB CAA CC -");
    EXPECT_EQ(Surface(3), 2 * 95);
    EXPECT_FALSE(HasStream(3));
}

TEST_F(WaterPouring, EveryShapePoursLevelWaterFromItsLipIntoTheStream) {
    for (const BottleConfig& shape : WaterThemeConfig::BOTTLE_CONFIG) {
        SCOPED_TRACE(shape.bottleId);
        // The app is stopped before the shape is stored, and StartAt then launches it with that
        // shape.
        Stop();
        GetStore().SetInt("KEY_CURRENT_BOTTLE_ID", shape.bottleId);
        StartAt(4);
        Pour({{1, 3}});
        for (const auto& [source, target, side] : {std::tuple{2, 3, 1.0F}, std::tuple{3, 2, -1.0F}}) {
            // Bottle 2 is CAA by now. Moving its A units away uncovers a C, without which the tap
            // from bottle 3 would only move the selection.
            if (side < 0) Pour({{2, 4}});
            TapBottles({source, target});
            Wait(0.7);
            const Node& stream = Bottle(target).Get("fillingLine");
            // The pivot is a fraction of the 160 by 540 bottle, so the offset from the centre is
            // scaled by that size and mirrored for a pour to the other side.
            const Vec2 lip = (shape.pivotPos - Anchor::CENTRE) * Vec2{160 * side, 540};
            const Vec2 lipInWorld = Bottle(source).Get("bottle").LocalToWorld(lip);
            EXPECT_LT((lipInWorld - stream.LocalToWorld({0, stream.Size().y})).Length(), 0.1F);
            EXPECT_LT(Bottle(source).Rotation() * side, -24);
            EXPECT_NEAR(Bottle(source).GetTopWater()->WorldTransform().xAxis.y, 0, 1e-4);

            const Node& inside = Bottle(target).Get("waterLayer");
            // The foot of the stream must meet the floor of the target's inside.
            EXPECT_NEAR(inside.LocalToWorld({0, inside.LocalRect().y}).y, stream.WorldPosition().y, 0.5F);
            WaitForPours();
        }
    }
}

TEST_F(WaterPouring, TheLastPourWinsWhateverTheFrameRate) {
    for (const double frameSeconds : {1.0 / 144, 0.0131, 0.035, 0.05, 0.1}) {
        // Storing progress 0 again on each pass keeps an earlier win from counting.
        StartAt(1);
        TapBottles({1, 0});
        // Covers about two seconds of play at any rate, for example 20 frames of 0.1 seconds.
        for (int frame = 0; frame < static_cast<int>(2 / frameSeconds); ++frame) {
            GetEngine().RunFrame(frameSeconds);
        }
        EXPECT_EQ(Progress(), 1) << frameSeconds;
    }
}

}  // namespace
}  // namespace GameWaterSort

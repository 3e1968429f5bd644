/*
 * Checks small parts of the brick game's model: board coordinates, the balls with their sizes and
 * unlocking, the crush effect and the daily rewards. Plain lookups are tested without an engine,
 * while the tests that need the store or the scene use the engine fixture.
 */
#include <tuple>

#include "legacy/brick/brick_crush_particle.h"
#include "legacy/brick/daily_reward_config.h"
#include "legacy/brick/model/brick_utils.h"
#include "tests/support/engine_fixture.h"

namespace {

using BrickModelTest = EngineFixture;

TEST(BrickBoard, IsCentredOnTheOrigin) {
    // Cells are 96 units apart, so row 13, column 1 lies at x = -480 + 96 = -384 and y = -624 + 13
    // * 96 = 624.
    EXPECT_EQ(BrickUtils::GetBrickPos(0, 0), (Vec2{-480, -624}));
    EXPECT_EQ(BrickUtils::GetBrickPos(Coords(13, 1)), (Vec2{-384, 624}));
}

TEST(Balls, HaveTheirSkinSizeAndCondition) {
    using enum BallSize;
    // There is no ball 99, so ball 1 comes back.
    for (const auto& [asked, ball] :
         std::vector<std::pair<int, BallInfo>>{{2, {2, 1, "Basic", MEDIUM, 0, 1}},
                                               {19, {19, 7, "Tennis", SMALL, 2, 100}},
                                               {27, {27, 9, "Parrot", LARGE, 2, 400}},
                                               {44, {44, 15, "Piggy", MEDIUM, 2, 500}},
                                               {99, {1, 1, "Basic", SMALL, 1, 0}}}) {
        const auto fields = [](const BallInfo& b) {
            return std::tuple(b.bid, b.assetId, b.name, b.size, b.cond, b.unlockNeed);
        };
        EXPECT_EQ(fields(BallUtils::GetBallInfo(asked)), fields(ball));
    }
    EXPECT_TRUE(BallUtils::GetBallInfo(44).canTry);
    EXPECT_FALSE(BallUtils::GetBallInfo(5).canTry);
}

TEST(Balls, AreMeasuredByTheirSize) {
    // The physical radius is 4 less than the drawn one, and y is -668 plus the physical radius, so
    // these balls all rest on one line: -668 + 10 = -658 for size 1.
    for (const auto& [size, drawn, physical, y] : std::vector<std::tuple<int, float, float, float>>{
             {1, 14, 10, -658}, {2, 17, 13, -655}, {3, 20, 16, -652}, {0, 16, 12, -656}}) {
        BallInfo ball;
        ball.size = static_cast<BallSize>(size);
        EXPECT_EQ(BallUtils::GetBallRadius(ball), drawn);
        EXPECT_EQ(BallUtils::GetBallRadiusPhysical(ball), physical);
        EXPECT_EQ(BrickUtils::GetBallY(ball), y);
    }
}

TEST_F(BrickModelTest, BallsAreUnlockedOnceAndChosen) {
    EXPECT_EQ(BallUtils::GetCurrentBallID(), 2);
    EXPECT_FALSE(BallUtils::IsBallUnlocked(5));
    // The second 5 adds no duplicate, and 46 is not stored at all.
    for (const int bid : {5, 5, 46}) {
        BallUtils::UnlockBall(bid);
    }
    BallUtils::UseBall(5);
    EXPECT_EQ(store.Values(), (StoredValues{{"KEY_UNLOCKED_BALLS", "2,5"}, {"KEY_CURRENT_BALL", 5}}));
    EXPECT_TRUE(BallUtils::IsBallUnlocked(5));
    EXPECT_EQ(BallUtils::GetCurrentBallInfo().name, "Football");

    store.SetString("KEY_UNLOCKED_BALLS", "2,5,x");
    // Neither ball 2, which is owned from the start, nor the unreadable x is counted.
    EXPECT_EQ(BallUtils::GetUnlockBallCount(), 1);
}

TEST_F(BrickModelTest, TheCrushEffectTakesTheBricksShapeAndEndsAfterTwoSeconds) {
    const Handle<BrickCrushParticle> effect = Scene().Add<BrickCrushParticle>();
    effect->SetRotation(30);
    effect->SetBrickType(BrickType::TRI_BOTTOM_RIGHT);
    effect->SetBrickType(BrickType::POWER_SHUFFLE);
    EXPECT_EQ(effect->Sprite(), "Images/brick/tri_bottom_right");
    EXPECT_TRUE(resources.Read(effect->Sprite() + ".svg"));
    EXPECT_EQ(effect->Rotation(), 30);

    effect->PlayParticle(BrickType::RECT);
    EXPECT_EQ(effect->Rotation(), 0);
    Wait(0.1);
    EXPECT_GT(effect->Get<Particles>("Shards").LiveCount(), 0);
    // The handle is checked after 1.9 and after 2.1 seconds, and turns false once the effect is
    // gone.
    Wait(1.8);
    EXPECT_TRUE(effect);
    Wait(0.2);
    EXPECT_FALSE(effect);
}

TEST(DailyRewards, RepeatEveryNineDays) {
    EXPECT_FALSE(DailyRewardConfig::GetReward(1));
    const std::vector<DailyRewardInfo> table{{5}, {1}, {9}, {0}};
    // Days wrap as (asked - 1) % 9 + 1, so 10 gives 1 and 18 gives 9. Day 2 has no entry and falls
    // back to the first one, day 5.
    for (const auto& [asked, day] : std::vector<std::pair<int, int>>{{10, 1}, {18, 9}, {0, 0}, {2, 5}}) {
        EXPECT_EQ(DailyRewardConfig::GetReward(asked, table).value().day, day) << asked;
    }
}

}  // namespace

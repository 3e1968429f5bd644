/*
 * Checks what is particular to Drop 2048: the timed fall, steering, the trails of a merge and the
 * coins in flight. Saved games set up the stacks, and the tests then advance by frames or seconds
 * to look at states in the middle of a turn. Such tests call player.Play directly, because Turn
 * would run on until the board has settled.
 */
#include "tests/number2048/number_fixture.h"

namespace {

TEST_F(Drop, TheBlockFallsFasterAsTheGameGoesOnAndStandsStillWhilePaused) {
    struct Case {
        float played;
        float speed;
    };
    for (const Case c : {Case{0, 50}, Case{90, 60}, Case{900, 100}}) {
        GetStore().SetFloat(Key("KEY_PLAY_SECONDS_"), c.played);
        Save({"3"}, 1);
        // Enter would tap the pause layer away, and the two seconds of standing still could not be
        // seen.
        Launch(game.scene);
        const float start = Where("currentBlock").y;
        Wait(2);
        EXPECT_EQ(Where("currentBlock").y, start);

        TapToPlay();
        RunFrames(59);
        EXPECT_NEAR(start - Where("currentBlock").y, c.speed, 0.1);
        EXPECT_NEAR(Get<Image>("speedBar").Fill(), (c.speed - 50) / 50, 0.01);
    }

    // The block lands by itself in the middle column. The stored time grows by the seconds played,
    // from 900 to about 911, without the two spent paused.
    Wait(10.5);
    EXPECT_EQ(Board(), Picture{"3.1.."});
    EXPECT_NEAR(GetStore().GetFloat(Key("KEY_PLAY_SECONDS_")), 911.3, 0.2);
}

TEST_F(Drop, SteeringTakesTheNearestColumnButNoneWhoseStackIsTooHigh) {
    Continue({".2", ".3", ".2", ".3", ".2"}, 5);
    Down({539, 0});
    EXPECT_EQ(Where("currentBlock").x, 372);
    Move(player.PositionOf({0, 2}));
    Wait(4);
    // By now the block has sunk below the top of the five-high stack in column 1, so it stays in
    // column 2.
    Move(player.PositionOf({0, 1}));
    EXPECT_EQ(Where("currentBlock").x, 0);

    Up();
    Settle();
    EXPECT_EQ(Board().back(), ".25..");
    EXPECT_FLOAT_EQ(Get<Image>("redLine").Color().a, 128.0F / 255);
}

TEST_F(Drop, AMergeGoesIntoTheDroppedBlockWhichGrowsScoresAndFallsAfterItsTrail) {
    Continue({"1"}, 1);
    player.Play(0);
    RunFrames(12);
    // The lower block has gone into the dropped one, which still hangs in row 1 with its old
    // power. Growth, score and fall come together 24 frames later.
    EXPECT_EQ(Board(), (Picture{"1....", "....."}));
    EXPECT_EQ(Get("MergeTrail/tailLayer").Rotation(), 0);

    RunFrames(23);
    EXPECT_EQ(Text("currentText"), "0");
    RunFrames(1);
    EXPECT_EQ(Text("currentText"), "4");
    EXPECT_EQ(Board(), Picture{"2...."});
    EXPECT_FALSE(Has("MergeTrail"));
}

TEST_F(Drop, ATrailPointsAtTheBlockThatWasTaken) {
    Continue({"1.1"}, 1);
    player.Play(1);
    RunFrames(12);
    std::vector<float> turns;
    for (const auto& trail : Get("Board/tailLayer").Children()) {
        turns.push_back(trail->Get("tailLayer").Rotation());
    }
    // A taken block below gives 0, so neighbours on either side give a quarter turn each way.
    EXPECT_THAT(turns, testing::ElementsAre(-90, 90));
}

TEST_F(Drop, ABlockThatMergesOutOfTheTopRowDoesNotEndTheGame) {
    Continue({"1", "3", "4", "3", "4"}, 1);
    // The dropped 1 lands in the sixth row, merges with the 1 beneath and sinks to the fifth.
    // Defeat is thus judged after the chain, not on landing.
    Turn(0);
    EXPECT_EQ(Board().front(), "2....");
    EXPECT_TRUE(TakesMoves());
}

TEST_F(Drop, CoinsStillInTheAirAreCreditedOnAQuit) {
    Continue({"8"}, 8);
    Turn(0);
    Press("OnClickDefault");
    Wait(1.5);
    // Makes sure that some of the 16 coins are still flying; otherwise the Stop below would prove
    // nothing.
    ASSERT_LT(Coins(), 316);
    Stop();
    EXPECT_EQ(Coins(), 316);
}

}  // namespace

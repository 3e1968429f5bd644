/*
 * Plays the app at random for a fixed number of frames and judges the tally: each scene must have
 * been reached, and the same seed must give the same tally twice.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/whole_app/harness/random_player.h"
#include "tests/whole_app/harness/screen.h"

namespace {

using testing::Contains;
using testing::Key;

RandomPlayer::Tally Play(std::uint64_t seed, int frames) {
    Playtest app({.seed = seed});
    RandomPlayer player(app, seed);
    player.Play(frames);
    return player.Reached();
}

TEST(RandomPlay, FindsNoFaultInAnyScene) {
    const RandomPlayer::Tally reached = Play(1, 150'000);
    for (const std::string scene : SCENES) {
        // The index scene has no moves to count, so entering it is enough; a game merely opened
        // does not pass.
        const bool isGame = scene != SceneController::INDEX_SCENE;
        EXPECT_THAT(reached, Contains(Key((isGame ? "moves in " : "scene ") + scene)));
    }
}

TEST(RandomPlay, RepeatsItselfForASeed) {
    EXPECT_EQ(Play(2, 10'000), Play(2, 10'000));
}

}  // namespace

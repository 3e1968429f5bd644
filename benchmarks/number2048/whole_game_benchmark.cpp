#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

#include "shell/core/game_config.h"
#include "shell/core/scene_controller.h"
#include "tests/support/players/number_player.h"

namespace {

/// Whole games, from the launch to the game-over dialog, by pointer and without drawing. Reports:
///
///     x_real_time   seconds of play for each second that they took
///     moves         in the average game
void WholeGame(benchmark::State& state, const char* scene, const std::string& gameId) {
    std::chrono::duration<double> played{};
    double moves = 0;
    std::uint64_t seed = 0;
    for ([[maybe_unused]] auto iteration : state) {
        Playtest app({.seed = ++seed});
        app.GetStore().SetInt("KEY_GUIDE_DONE_" + gameId, 1);
        const UtcTime start = app.GetClock().Now();
        app.Launch(scene);
        moves += NumberPlayer(app, seed).PlayToTheEnd();
        played += app.GetClock().Now() - start;
    }
    state.counters["x_real_time"] = {played.count(), benchmark::Counter::kIsRate};
    state.counters["moves"] = {moves, benchmark::Counter::kAvgIterations};
}

BENCHMARK_CAPTURE(WholeGame, Vadiv2048, SceneController::GAME_SHOOT_2048, GameConfig::GAME_SHOOT_2048)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeGame, Drop2048, SceneController::GAME_DROP2048_SCENE, GameConfig::GAME_DROP_2048)
    ->Unit(benchmark::kMillisecond);

}  // namespace

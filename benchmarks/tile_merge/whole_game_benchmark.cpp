#include <chrono>

#include <benchmark/benchmark.h>

#include "shell/core/game_config.h"
#include "shell/core/scene_controller.h"
#include "tests/support/players/tile_merge_player.h"

namespace {

/// Whole games by pointer, from the launch to the game-over dialog, without drawing.
void WholeGame(benchmark::State& state, const char* scene, const std::string& gameId) {
    Playtest app;
    app.GetStore().SetInt("KEY_GUIDE_DONE_" + gameId, 1);
    TileMergePlayer player(app);
    const UtcTime start = app.GetClock().Now();
    double moves = 0;

    for ([[maybe_unused]] const auto round : state) {
        app.Launch(scene);
        moves += player.PlayToTheEnd();
        app.Recorded().sounds.clear();
        app.Recorded().debugLines.clear();
    }

    const std::chrono::duration<double> played = app.GetClock().Now() - start;
    state.counters["times_real_time"] = {played.count(), benchmark::Counter::kIsRate};
    state.counters["moves"] = {moves, benchmark::Counter::kAvgIterations};
}

BENCHMARK_CAPTURE(WholeGame, Zanth, SceneController::GAME_ZANTH, GameConfig::GAME_ZANTH)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeGame, Tavrel, SceneController::GAME_MERGED, GameConfig::GAME_MERGED)
    ->Unit(benchmark::kMillisecond);

}  // namespace

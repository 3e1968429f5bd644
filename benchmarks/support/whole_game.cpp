/*
 * Times whole games under the benchmark library. Each iteration builds a new app, launches it into
 * the game's scene and lets the player function finish it. The length of play comes from the app's
 * own clock, which the library's timing does not see.
 */
#include "benchmarks/support/whole_game.h"

#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

#include "tools/playtest/playtest.h"

namespace {

void WholeGame(benchmark::State& state, const WholeGameCase& game, PlayGame play) {
    std::chrono::duration<double> played{};
    double moves = 0;
    std::uint64_t seed = 0;
    for ([[maybe_unused]] auto iteration : state) {
        Playtest app({.seed = ++seed});
        // Stored before the launch, so that the scene finds it from its first frame.
        app.GetStore().SetInt(std::string("KEY_GUIDE_DONE_") + game.gameId, 1);
        const UtcTime start = app.GetClock().Now();
        app.Launch(game.scene);
        moves += play(app, seed);
        played += app.GetClock().Now() - start;
    }
    // The rate divides by the measured time: 600 seconds of play in 2 seconds give 300.
    state.counters["x_real_time"] = {played.count(), benchmark::Counter::kIsRate};
    state.counters["moves"] = {moves, benchmark::Counter::kAvgIterations};
}

}  // namespace

bool RegisterWholeGames(PlayGame play, std::initializer_list<WholeGameCase> games) {
    for (const WholeGameCase& game : games) {
        // Both are captured by value, since the list's array is gone when the benchmark runs.
        benchmark::RegisterBenchmark((std::string("WholeGame/") + game.name).c_str(),
                                     [game, play](benchmark::State& state) { WholeGame(state, game, play); })
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}

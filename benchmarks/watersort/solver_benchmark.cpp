#include <benchmark/benchmark.h>

#include "games/watersort/rules/game_solver.h"
#include "games/watersort/rules/water_level_config.h"
#include "tools/playtest/playtest.h"

namespace GameWaterSort {
namespace {

/// One round reads and solves every packaged level, and should take less than five seconds.
void SolveAllWaterLevels(benchmark::State& state) {
    Playtest app;
    app.Launch();

    std::size_t pours = 0;
    while (state.KeepRunning()) {
        pours = 0;
        for (int level = 1; level <= WaterLevelConfig::TOTAL_LEVEL; ++level) {
            pours += GameSolver::SolveLevel(WaterLevelConfig::GetLevelStr(level).value()).value().size();
        }
    }
    state.counters["levels"] = WaterLevelConfig::TOTAL_LEVEL;
    state.counters["pours"] = static_cast<double>(pours);
}

BENCHMARK(SolveAllWaterLevels)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace GameWaterSort

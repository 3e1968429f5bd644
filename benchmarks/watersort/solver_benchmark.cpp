#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/host/audio_output.h"
#include "engine/host/clock.h"
#include "engine/host/key_value_store.h"
#include "engine/host/log.h"
#include "engine/host/random.h"
#include "engine/host/resources.h"
#include "games/watersort/rules/game_solver.h"
#include "games/watersort/rules/water_level_config.h"

namespace GameWaterSort {
namespace {

/// One round reads and solves every packaged level, and should take less than five seconds.
void SolveAllWaterLevels(benchmark::State& state) {
    const ManualClock clock;
    Random random(1);
    KeyValueStore store;
    const Resources resources = Resources::BesideProgram();
    SilentAudio audio;
    StandardErrorLog log;
    const Engine engine({clock, random, store, resources, audio, log, Canvas::DESIGN_SIZE});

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

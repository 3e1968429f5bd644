// What a long evening of play does to the memory and to the atlas.

#include <algorithm>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include "benchmarks/support/figures.h"
#include "benchmarks/support/stage.h"
#include "benchmarks/tour/tour.h"
#include "tools/playtest/playtest.h"

namespace {

double HeapMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

/// The baseline is the memory once every scene has been seen a few times.
void SceneChanges(benchmark::State& state) {
    constexpr int WARM_UP_CHANGES = 100;
    /// Each scene is left in the middle of its opening.
    constexpr double STAY_SECONDS = 0.5;
    const std::vector<Stop> stops = TourStops();
    Stage stage;
    Playtest app;
    BeginTour(app);

    std::size_t changes = 0;
    const auto changeScene = [&] {
        stops[changes++ % stops.size()].enter();
        app.Wait(STAY_SECONDS);
        stage.Paint(app.GetEngine());
        stage.DrawWithBareSdl();
        app.Recorded().sounds.clear();
        app.Recorded().debugLines.clear();
    };
    while (changes < WARM_UP_CHANGES) {
        changeScene();
    }

    state.counters["heap_before_MB"] = HeapMegabytes();
    state.counters["resident_before_MB"] = StatusMegabytes(getpid(), "VmRSS");
    for ([[maybe_unused]] auto round : state) {
        changeScene();
    }
    state.counters["heap_after_MB"] = HeapMegabytes();
    state.counters["resident_after_MB"] = StatusMegabytes(getpid(), "VmRSS");
    state.SetLabel("goal: flat");
}

/// A lap visits every stop. The baseline is the first, which has to make every picture.
void AtlasOverLaps(benchmark::State& state) {
    Stage stage;
    int drawCalls = 0;
    double refillMilliseconds = 0;
    Playtest app;
    app.SetFrameRunner([&](Engine& engine) {
        engine.RunFrame();
        const int fillings = stage.AtlasFillings();
        const double milliseconds = Milliseconds([&] { stage.Paint(engine); });
        if (fillings > 0 && stage.AtlasFillings() > fillings)
            refillMilliseconds = std::max(refillMilliseconds, milliseconds);
        drawCalls = std::max(drawCalls, stage.DrawCalls());
    });
    const auto lap = [&] {
        const int before = stage.Rasterisations();
        for (const Stop& stop : TourStops()) {
            Visit(app, stop);
        }
        return stage.Rasterisations() - before;
    };

    BeginTour(app);
    state.counters["first_lap_pictures"] = lap();
    for ([[maybe_unused]] auto round : state) {
        state.counters["last_lap_pictures"] = lap();
    }
    state.counters["refills"] = stage.AtlasFillings() - 1;
    state.counters["slowest_refill_ms"] = refillMilliseconds;
    state.counters["draw_calls"] = drawCalls;
    state.SetLabel("goal: one draw call, and refills are rare");
}

BENCHMARK(SceneChanges)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(AtlasOverLaps)->Iterations(9)->Unit(benchmark::kSecond);

}  // namespace

/*
 * Times frames painted on a Stage and sets them against SDL drawing alone. The order matters: the
 * warm-up comes before the counters and the clock start, and the baseline follows the timed loop,
 * since it redraws the list that the loop has left behind.
 */
#include "benchmarks/support/measure_frames.h"

#include <algorithm>
#include <chrono>

#include "benchmarks/support/stage.h"
#include "engine/engine.h"

namespace {

using Steady = std::chrono::steady_clock;

constexpr int WARM_UP_FRAMES = 120;
constexpr int BASELINE_DRAWS = 50;

double MicrosecondsSince(Steady::time_point start) {
    return std::chrono::duration<double, std::micro>(Steady::now() - start).count();
}

double BareDrawMicroseconds(Stage& stage) {
    // The first draw compiles the shaders.
    stage.DrawWithBareSdl();
    const Steady::time_point start = Steady::now();
    for (int draw = 0; draw < BASELINE_DRAWS; ++draw) {
        stage.DrawWithBareSdl();
    }
    return MicrosecondsSince(start) / BASELINE_DRAWS;
}

}  // namespace

void MeasureFrames(benchmark::State& state, Engine& engine, std::function<void()> runFrame) {
    if (!runFrame) runFrame = [&engine] { engine.RunFrame(); };
    Stage stage;
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) {
        runFrame();
        stage.Paint(engine);
    }

    // The count so far belongs to the warm-up and is subtracted at the end, leaving what the
    // measured frames had to rasterise.
    const int rasterisedBefore = stage.Rasterisations();
    int drawCalls = 0;
    double drawn = 0;
    const Steady::time_point start = Steady::now();
    for ([[maybe_unused]] auto iteration : state) {
        runFrame();
        // A frame without anything to draw still counts towards the time per frame, but not as
        // drawn: 30 painted frames of 120 report 0.25.
        if (!stage.Paint(engine)) continue;
        ++drawn;
        drawCalls = std::max(drawCalls, stage.DrawCalls());
    }
    const auto frames = static_cast<double>(state.iterations());
    // The clock is read here, before the baseline's draws, which would otherwise count as frame
    // time.
    const double frame = MicrosecondsSince(start) / frames;
    const double baseline = BareDrawMicroseconds(stage);

    state.counters["frame_us"] = frame;
    state.counters["bare_sdl_us"] = baseline;
    state.counters["of_baseline"] = frame / baseline;
    state.counters["draw_calls"] = drawCalls;
    state.counters["drawn"] = drawn / frames;
    state.counters["rasterised"] = stage.Rasterisations() - rasterisedBefore;
}

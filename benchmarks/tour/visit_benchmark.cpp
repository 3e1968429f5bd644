// Each scene is visited straight after a cold start, so that the atlas holds none of its pictures.

#include <algorithm>

#include <benchmark/benchmark.h>

#include "benchmarks/support/figures.h"
#include "benchmarks/support/stage.h"
#include "benchmarks/tour/landmarks.h"
#include "tools/playtest/playtest.h"

namespace {

constexpr int VISITS = 15;

/// One frame's milliseconds in each visit.
struct Samples {
    /// Update, draw list and draw.
    std::vector<double> whole;
    /// Drawing that list again with SDL alone.
    std::vector<double> bare;
};
using SamplesByFrame = std::map<int, Samples>;

/// Every visit does the same work in a frame, so all beyond the least is the machine's other load.
double Fastest(const std::vector<double>& milliseconds) {
    return std::ranges::min(milliseconds);
}

/// Adds a sample to each frame in `samples`. The other frames are painted, but not drawn.
void TimeVisit(const Stop& stop, SamplesByFrame& samples) {
    Stage stage;
    int frame = 0;
    Playtest app;
    app.SetFrameRunner([&](Engine& engine) {
        const auto update = [&] {
            engine.RunFrame();
            stage.Paint(engine);
        };
        const auto timed = samples.find(frame++);
        if (timed == samples.end()) {
            update();
            return;
        }
        // As in the app, the frame before has been drawn.
        stage.DrawWithBareSdl();
        timed->second.whole.push_back(Milliseconds([&] {
            update();
            stage.DrawWithBareSdl();
        }));
        timed->second.bare.push_back(Milliseconds([&] { stage.DrawWithBareSdl(); }));
    });
    BeginTour(app);
    Visit(app, stop);
}

struct Cost {
    double whole = 0;
    double bare = 0;
};

Cost CostOf(const SamplesByFrame& samples, std::initializer_list<int> frames) {
    Cost cost;
    for (const int frame : frames) {
        cost.whole += Fastest(samples.at(frame).whole);
        cost.bare += Fastest(samples.at(frame).bare);
    }
    return cost;
}

void Report(benchmark::State& state, const std::string& what, Cost cost) {
    state.counters[what + "_ms"] = cost.whole;
    state.counters[what + "_bare_ms"] = cost.bare;
}

void MeasureVisit(benchmark::State& state, const Stop& stop) {
    const Landmarks landmarks = FindLandmarks(stop);
    SamplesByFrame samples{{landmarks.busiest, {}}};
    for (const int frame : landmarks.arrivals) {
        samples.insert({{frame - 1, {}}, {frame, {}}});
    }
    for (const auto& [frame, name] : landmarks.dialogs) {
        samples.try_emplace(frame);
    }
    for ([[maybe_unused]] auto round : state) {
        TimeVisit(stop, samples);
    }

    const Cost busiest = CostOf(samples, {landmarks.busiest});
    Report(state, "busiest", busiest);
    state.counters["busiest_of_baseline"] = busiest.whole / busiest.bare;
    state.counters["busiest_triangles"] = landmarks.triangles;
    state.counters["draw_calls"] = landmarks.drawCalls;

    Cost change;
    for (const int frame : landmarks.arrivals) {
        change = std::ranges::max(change, CostOf(samples, {frame - 1, frame}), {}, &Cost::whole);
    }
    Report(state, "scene", change);

    const auto [frame, name] = *std::ranges::max_element(
        landmarks.dialogs, {}, [&](const auto& dialog) { return CostOf(samples, {dialog.first}).whole; });
    Report(state, "dialog", CostOf(samples, {frame}));
    state.SetLabel("goals: of_baseline <= 1.25, scene and dialog <= 33 ms; the slowest dialog is " + name);
}

[[maybe_unused]] const bool REGISTERED = [] {
    for (const Stop& stop : TourStops()) {
        benchmark::RegisterBenchmark(("Visit/" + std::string(stop.scene)).c_str(), MeasureVisit, stop)
            ->Iterations(VISITS)
            ->Unit(benchmark::kSecond);
    }
    return true;
}();

}  // namespace

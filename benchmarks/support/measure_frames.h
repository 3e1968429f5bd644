#pragma once

#include <functional>

#include <benchmark/benchmark.h>

class Engine;

/// Times `runFrame` and the building of the draw list, after two seconds' frames to warm up, and reports:
///
///     frame_us      what one such frame takes
///     bare_sdl_us   the baseline: SDL alone drawing the last of the lists
///     of_baseline   the first over the second
///     draw_calls    the most in any frame
///     drawn         the share of the frames that had anything to draw
///     rasterised    sprites and glyphs rasterised after the warm-up
///
/// Without `runFrame`, the engine's own is called. The engine must outlast the call.
void MeasureFrames(benchmark::State& state, Engine& engine, std::function<void()> runFrame = {});

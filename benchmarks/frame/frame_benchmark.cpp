/*
 * Measures what a frame of the engine costs with a full board, once with 100 looping tweens and
 * once with none, so that the difference shows the price of motion. The random seed is fixed, so
 * both runs and later ones get the same sprites and numbers. MeasureFrames does the timing and
 * reports the figures.
 */
#include <array>
#include <string>

#include "benchmarks/support/measure_frames.h"
#include "engine/engine.h"
#include "engine/host/audio_output.h"
#include "engine/host/clock.h"
#include "engine/host/key_value_store.h"
#include "engine/host/log.h"
#include "engine/host/random.h"
#include "engine/host/resources.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace {

/// Each tile is a sprite and a label.
constexpr int TILES = 150;
constexpr int COLUMNS = 10;
constexpr Vec2 TILE_SIZE{96, 96};
constexpr Vec2 PITCH{104, 120};
// Centres the grid on the origin: ten columns run from -468 to -468 + 9 * 104 = 468, and fifteen
// rows from -840 to -840 + 14 * 120 = 840.
constexpr Vec2 FIRST_TILE{-468, -840};
constexpr float FONT_SIZE = 36;
constexpr std::array SPRITES{"Images/ui/round", "Images/art/coin", "Images/art/gem", "Images/art/star"};

// Neighbouring tiles get different motions, in turn: index 5 gives 5 % 4 = 1, which scales. The
// move covers a quarter of the pitch, 26 by 30 units.
Tween Motion(Image& tile, int kind) {
    constexpr float SECONDS = 1;
    switch (kind % 4) {
        case 0:
            return Tweens::Move(tile, tile.Position() + PITCH / 4, SECONDS);
        case 1:
            return Tweens::Scale(tile, 1.15F, SECONDS);
        case 2:
            return Tweens::Rotate(tile, 360, SECONDS);
        default:
            return Tweens::Fade(tile, 0.3F, SECONDS);
    }
}

/// A board of 300 sprites and labels, with as many running tweens as the benchmark's argument.
void Frame(benchmark::State& state) {
    const ManualClock clock;
    Random random(1);
    KeyValueStore store;
    const Resources resources = Resources::BesideProgram();
    SilentAudio audio;
    StandardErrorLog log;
    Engine engine({clock, random, store, resources, audio, log, Canvas::DESIGN_SIZE});

    for (int index = 0; index < TILES; ++index) {
        const int row = index / COLUMNS;
        const Vec2 cell{static_cast<float>(index % COLUMNS), static_cast<float>(row)};
        auto& tile = engine.SceneCanvas().Add<Image>({.at = FIRST_TILE + cell * PITCH, .size = TILE_SIZE},
                                                     random.Pick(SPRITES));
        // Shifting 2 gives a power of two: a draw of 0 shows 2, and a draw of 10 shows 2 << 10 =
        // 2048.
        tile.Add<Label>({.size = TILE_SIZE}, std::to_string(2 << random.Range(0, 11)), FONT_SIZE);
        // With the argument 100, the first ten rows move and the last five stand still.
        if (index < state.range(0)) Motion(tile, index).Loop().Play();
    }
    MeasureFrames(state, engine);
}

BENCHMARK(Frame)->ArgName("tweens")->Arg(100)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

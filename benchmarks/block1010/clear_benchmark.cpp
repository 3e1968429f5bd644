#include <vector>

#include "benchmarks/support/measure_frames.h"
#include "games/block1010/data/saved_game.h"
#include "shell/core/scene_controller.h"
#include "shell/core/user_data.h"
#include "tools/playtest/playtest.h"

namespace {

constexpr int FULL_ROWS = 4;
/// The wave and the effects that it leaves behind.
constexpr int FRAMES_OF_A_CLEAR = 120;

/// Continues a game that was left just after the drop that filled four rows. The other rows have
/// only the gaps that keep every column open: 90 blocks in all.
void BeginClear() {
    std::vector<Position1010::Block> blocks;
    for (int row = Utils1010::ROWS - 1; row >= 0; --row) {
        for (int col = 0; col < Utils1010::COLS; ++col) {
            const bool gap = row == FULL_ROWS + col % (Utils1010::ROWS - FULL_ROWS);
            if (!gap) blocks.push_back({{row, col}, (row + col) % Utils1010::COLOR_TYPE});
        }
    }
    SavedGame1010::SaveBoard(blocks, 0);
    SavedGame1010::SaveShapes({{0, 19, 0}, {1, 1101, 1}, {2, 8, 2}});
    SceneController::GotoGame1010(true);
}

/// The time includes building the scene anew for each clear.
void BlockPuzzleFourLineClear(benchmark::State& state) {
    Playtest app;
    app.Launch(SceneController::GAME_1010);
    UserData::UnlockShape(Utils1010::GUIDE_SHAPE_ID);

    int frame = 0;
    MeasureFrames(state, app.GetEngine(), [&] {
        if (frame++ % FRAMES_OF_A_CLEAR == 0) BeginClear();
        app.RunFrames(1);
    });
    if (UserData::GetBestScore() !=
        FULL_ROWS * Utils1010::COLS * FULL_ROWS * Utils1010::BASE_SCORE_ON_CRUSH) {
        state.SkipWithError("the four lines were not cleared");
    }
}

BENCHMARK(BlockPuzzleFourLineClear)->Unit(benchmark::kMicrosecond);

}  // namespace

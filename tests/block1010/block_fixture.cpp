/*
 * Puts a chosen position into the store in the game's own saved form and launches the scene on it,
 * so a test can start from any board, offer and score.
 */
#include "tests/block1010/block_fixture.h"

#include <fmt/format.h>

#include "engine/ui/graphic.h"

BlockFixture::BlockFixture() {
    GetStore().SetString("KEY_1010_UNLOCK_SHAPES", "1100");
}

void BlockFixture::Save(const Pattern& board, const std::string& shapes, int score) {
    // The app is stopped before the store is written, so a game still running cannot save over the
    // new position.
    Stop();
    std::vector<int> triples;
    for (int row = 0; row < 10; ++row) {
        for (int col = 0; col < 10; ++col) {
            // Each block is stored as row, column and colour; the remainder keeps the colour
            // within 0 to 5.
            if (board(row, col)) triples.insert(triples.end(), {row, col, col % 6});
        }
    }
    GetStore().SetString("KEY_1010_BOARDBlock_1010", fmt::to_string(fmt::join(triples, ",")));
    GetStore().SetString("KEY_1010_SHAPEBlock_1010", shapes);
    SetSavedInt("KEY_1010_SCORE", score);
    SetSavedInt("KEY_1010_GAMEOVER", 0);
    GetStore().SetInt("KEY_1010_BEST", score);
}

void BlockFixture::Continue(const Pattern& board, const std::string& shapes, int score) {
    Save(board, shapes, score);
    Launch(SCENE);
    Wait(0.2);
}

double BlockFixture::WaitFor(const std::string& path) {
    constexpr int MOST_FRAMES = 600;
    for (int frame = 0; frame < MOST_FRAMES; ++frame) {
        // A node that is already there gives 0, as the check comes before the first frame.
        if (Has(path)) return frame * Engine::FRAME_SECONDS;
        RunFrames(1);
    }
    throw PlaytestError("never came: " + path);
}

std::vector<std::string> BlockFixture::Previews() const {
    std::vector<std::string> names;
    for (const auto& cell : Get("gridBgLayer").Children()) {
        if (cell->Get<Graphic>("matchImage").Color().a > 0) names.push_back(cell->Name());
    }
    return names;
}

/*
 * Puts a saved position into the store, launches the game on it, and reads the board back from the
 * scene's nodes. The game's own keys end in its id, so the two games can share one store.
 */
#include "tests/tile_merge/game_fixture.h"

#include <algorithm>

#include <fmt/format.h>

#include "games/merged/rules/utils_merged.h"
#include "games/zanth/rules/utils_hex.h"
#include "shell/core/number_text.h"

// Declared `extern` in the header, which gives these constants external linkage; a `constexpr`
// alone would be local to this file.
constexpr GameUnderTest ZANTH{"GameZanth", "ZANTH", GameZanth::UtilsHex::GetGeometry};
constexpr GameUnderTest TAVREL{"GameMerged", "Merged", GameMerged::UtilsMerged::GetGeometry};

void GameFixture::Start(const std::string& board, const std::string& tray) {
    // Stopped first, so that the old run cannot save over the values written below.
    Stop();
    StoreInt("KEY_GUIDE_DONE_", 1);
    GetStore().SetString(std::string("KEY_BOARD_") + game.id, board);
    GetStore().SetString(std::string("KEY_NEXT_INFO_") + game.id, tray);
    // No turn of the last game is left to run on this board.
    GetStore().SetString(std::string("KEY_UNSETTLED_CELLS_") + game.id, "");
    Relaunch();
    TakeSounds();
}

void GameFixture::Relaunch() {
    Launch(game.scene);
    Wait(0.25);
}

std::string GameFixture::CrowdedBoard(const std::vector<Coords>& free) const {
    std::vector<TileMerge::Tile> tiles;
    for (const Coords cell : game.geometry().cells) {
        // Powers run from 2 to 8. A step to a neighbour changes row * 3 + col by 1 or 3 on the
        // square board and by 2 or 4 on the hexagonal one, which is no multiple of 7, so
        // neighbours differ.
        if (std::ranges::find(free, cell) == free.end())
            tiles.push_back({cell, (cell.row * 3 + cell.col) % 7 + 2});
    }
    return JoinInts(TileMerge::ToBoardInfo(tiles));
}

void GameFixture::PlayOn(Coords cell) {
    player.Drop(cell);
    player.Settle();
    RunFrames(1);
}

double GameFixture::WaitFor(std::string_view path) {
    constexpr int PATIENCE_FRAMES = 1200;
    int frames = 0;
    for (; !Has(path); ++frames) {
        if (frames == PATIENCE_FRAMES) throw PlaytestError("never came: " + std::string(path));
        RunFrames(1);
    }
    return frames * Engine::FRAME_SECONDS;
}

std::string GameFixture::ShownBoard() const {
    std::vector<std::string> tiles;
    for (const auto& tile : Get("blockLayer").Children()) {
        tiles.push_back(tile->Name() + '=' + Text("blockLayer/" + tile->Name()));
        EXPECT_EQ(tile->WorldPosition(), Where("gridBgLayer/" + tile->Name()));
    }
    // Sorted, so the text does not depend on the order of the nodes.
    std::ranges::sort(tiles);
    return fmt::format("{}", fmt::join(tiles, " "));
}

std::vector<std::string> GameFixture::MarkedCells() const {
    std::vector<std::string> names;
    for (const auto& cell : Get("gridBgLayer").Children()) {
        if (cell->Get<Image>("matchImage").Color().a > 0) names.push_back(cell->Name());
    }
    return names;
}

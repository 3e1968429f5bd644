#pragma once

#include <string>
#include <vector>

#include "tests/support/app_fixture.h"
#include "tests/support/players/tile_merge_player.h"

struct GameUnderTest {
    const char* scene;
    /// Ends its stored keys.
    const char* id;
    TileMerge::Geometry (*geometry)();
};

extern const GameUnderTest ZANTH;
extern const GameUnderTest TAVREL;

/// The app with one of the two tile-merge games, which a test starts from a saved position.
class GameFixture : public AppFixture {
protected:
    explicit GameFixture(const GameUnderTest& game) : game(game) {}

    /// Launches into the game, past its guide, with a board and a tray in their stored forms.
    void Start(const std::string& board, const std::string& tray);
    /// Launches into the game again, and waits until the piece has come in.
    void Relaunch();
    /// A stored board on which no two neighbours are equal, none is a 2, and only `free` is free.
    std::string CrowdedBoard(const std::vector<Coords>& free) const;
    /// Drops the piece, and waits for the end of the turn and its saves.
    void PlayOn(Coords cell);
    /// Runs frames until the node is there, and returns the seconds that took.
    double WaitFor(std::string_view path);

    // The game's own stored values, by the prefixes of their keys
    int StoredInt(const std::string& prefix) { return GetStore().GetInt(prefix + game.id, 0); }
    std::string StoredText(const std::string& prefix) { return GetStore().GetString(prefix + game.id, ""); }
    void StoreInt(const std::string& prefix, int value) { GetStore().SetInt(prefix + game.id, value); }

    int Coins() { return GetStore().GetInt("KEY_GOODS_COIN", 300); }
    void SetCoins(int coins) { GetStore().SetInt("KEY_GOODS_COIN", coins); }
    /// What the tiles show, by cell, in the order of their names: "3_6=4 4_5=8".
    std::string ShownBoard() const;
    /// The names of the cells that are marked.
    std::vector<std::string> MarkedCells() const;

    GameUnderTest game;
    TileMergePlayer player{*this};
};

#pragma once

#include <functional>
#include <string>

#include "games/block1010/views/shape1010_sc.h"
#include "tests/support/app_fixture.h"
#include "tests/support/players/block_player.h"

/// The app, for a player who has been through the block puzzle's tutorial.
class BlockFixture : public AppFixture {
protected:
    using Pattern = std::function<bool(int row, int col)>;

    static constexpr const char* SCENE = "Game1010";
    /// Long enough for a dialog to slide in.
    static constexpr double SLIDE = 0.6;
    /// From paying for a hammer until it has struck.
    static constexpr double KNOCK = 2.7;

    static bool Empty(int /*row*/, int /*col*/) { return false; }
    /// Only single blocks fit.
    static bool Chequered(int row, int col) { return (row + col) % 2 == 1; }
    /// As that, and row 0 lacks only its first cell.
    static bool ChequeredOverOpenRow(int row, int col) { return row == 0 ? col > 0 : Chequered(row, col); }

    BlockFixture();

    /// Stores a game, with `shapes` as triples of slot, id and colour.
    void Save(const Pattern& board, const std::string& shapes, int score = 0);
    /// Continues such a game, and waits until it has been checked.
    void Continue(const Pattern& board, const std::string& shapes, int score = 0);
    /// Runs frames until a node shows, and returns the seconds that took.
    double WaitFor(const std::string& path);

    /// Keys of the saved game, without its id.
    int SavedInt(const std::string& key) { return GetStore().GetInt(key + "Block_1010", -1); }
    std::string SavedText(const std::string& key) { return GetStore().GetString(key + "Block_1010"); }
    void SetSavedInt(const std::string& key, int value) { GetStore().SetInt(key + "Block_1010", value); }

    int Blocks() const { return Get("blockLayer").ChildCount(); }
    Shape1010Sc& Shape(int slot) const {
        return Get<Shape1010Sc>("shapeLayer/Shape_" + std::to_string(slot));
    }
    int ShapeId(int slot) const { return Shape(slot).GetShapeInfo().shapeID; }
    bool ShowsHammer(int slot) const { return Shape(slot).Get("hammer").Scale().x > 0; }
    /// The names of the cells that show a preview.
    std::vector<std::string> Previews() const;

    BlockPlayer player{*this};
};

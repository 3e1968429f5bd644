#pragma once

#include <optional>

#include "games/common/tile_merge/controller/controller.h"
#include "tools/playtest/playtest.h"

/// Plays Zanth or Tavrel, whichever is on the screen. It reads the scene, and acts by pointer alone.
class TileMergePlayer {
public:
    /// The player has its own generator, so that its choices do not change what is dealt.
    explicit TileMergePlayer(Playtest& app, std::uint64_t seed = 1) : app(app), random(seed) {}

    TileMerge::Controller& Game() const { return app.Get<TileMerge::Controller>("GameController"); }
    /// Null while no dialog is open.
    Node* TopDialog() const;

    /// Takes the piece and holds its tile 0 this far from the centre of `cell`.
    void HoldOver(Coords cell, Vec2 miss = {});
    void Drop(Coords cell, Vec2 miss = {});
    /// Taps the piece, and waits until it has turned.
    void Turn();
    /// Runs frames until the game takes input, has opened a dialog, or is lost.
    void Settle();

    /// Makes a legal move chosen by chance, turning the piece first if it has to, and does not wait
    /// for the merges. False when the game takes no move now.
    bool MakeMove();
    /// Plays on, taking every reward and declining every revive, until the game-over dialog opens.
    /// Returns the number of moves.
    int PlayToTheEnd();

private:
    std::optional<Coords> ChooseCell(const TileMerge::PieceShape& shape);

    Playtest& app;
    Random random;
};

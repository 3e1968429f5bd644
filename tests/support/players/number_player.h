#pragma once

#include <cstdint>

#include "games/number2048/controller/number_game_controller.h"
#include "tools/playtest/playtest.h"

/// Plays Vadiv 2048 or Drop 2048, whichever is on the screen. It reads the scene, and acts by pointer
/// alone.
class NumberPlayer {
public:
    /// The player has its own generator, so that its choices do not change what is dealt.
    explicit NumberPlayer(Playtest& app, std::uint64_t seed = 1) : app(app), random(seed) {}

    NumberGameController& Game() const;
    /// Null while no dialog is open.
    Node* TopDialog() const;
    /// The world position of a cell's centre.
    Vec2 PositionOf(Coords cell) const;

    /// Taps a column, and does not wait for the merges.
    void Play(int col) { app.Tap(PositionOf({0, col})); }
    /// Runs frames until the game takes a move, waits for a tap to play, or has opened a dialog.
    void Settle();

    /// Taps a waiting game awake, and plays a legal column: one in which the block merges, or else
    /// any, by chance. False when the game takes no move now.
    bool MakeMove();
    /// Plays on from outside the guide, taking every reward and letting every revive offer run out,
    /// until the game-over dialog opens. Returns the number of moves.
    int PlayToTheEnd();

private:
    bool WaitsForTap() const;
    int ChooseCol(int power);

    Playtest& app;
    Random random;
};

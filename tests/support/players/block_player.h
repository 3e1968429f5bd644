#pragma once

#include "shell/core/coords.h"
#include "tools/playtest/playtest.h"

class Shape1010Sc;

/// Plays the block puzzle by pointer, from what its scene shows.
class BlockPlayer {
public:
    explicit BlockPlayer(Playtest& app) : app(app) {}

    /// Picks up the shape of a slot, and holds it with its anchor over a cell.
    void Hold(int slot, Coords anchor);
    void Drop(int slot, Coords anchor);

    /// Drops a shape where it fills lines best, or turns one that does not fit as it lies. In the
    /// tutorial it follows the marked cells. False, with nothing done, when the tray cannot be
    /// reached or nothing fits.
    bool MakeMove();

private:
    Shape1010Sc& ShapeIn(int slot) const;

    Playtest& app;
};

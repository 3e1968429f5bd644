#pragma once

#include <cstdint>

#include "tests/support/players/block_player.h"
#include "tests/support/players/number_player.h"
#include "tests/support/players/tile_merge_player.h"
#include "tests/support/players/water_player.h"

/// Plays whichever scene is on the screen, by pointer alone.
class SteadyPlayer {
public:
    SteadyPlayer(Playtest& app, std::uint64_t seed);

    /// Tries one move of the game on the screen. True when the game has taken it.
    bool TryMove();
    /// Dismisses what is in the way, or picks a game in the hub, until a game takes a move. Throws an
    /// `AppFault` when none does. It never restarts or leaves a game to get out of trouble, unless
    /// the game has ended.
    void GoOn();

private:
    bool TryTileMove();
    bool TryBlockMove();
    bool TryNumberMove();
    void ClearTheWay();

    Playtest& app;
    Random random;
    TileMergePlayer tiles;
    BlockPlayer blocks;
    NumberPlayer numbers;
    WaterPlayer water;
};

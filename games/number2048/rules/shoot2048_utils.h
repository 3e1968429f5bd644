#pragma once

#include "games/number2048/data/restore_flags.h"
#include "games/number2048/rules/board_geometry.h"
#include "games/number2048/rules/shoot2048_config.h"

struct Shoot2048Utils : BoardGeometry<Shoot2048Config> {
    static bool& restoreGame() { return ShootRestoreFlag(); }

    /// Where a shot sets out: one cell below the board.
    static constexpr Vec2 GetStartPos(int col) { return GetBlockPos(-1, col); }
};

#pragma once

#include "games/number2048/data/restore_flags.h"
#include "games/number2048/rules/board_geometry.h"
#include "games/number2048/rules/drop2048_config.h"

struct Drop2048Utils : BoardGeometry<Drop2048Config> {
    static bool& restoreGame() { return DropRestoreFlag(); }

    /// The speed at which a block falls after `playedSeconds` of play.
    static constexpr float SpeedAfter(float playedSeconds) {
        using Config = Drop2048Config;
        return std::min(Config::SPEED_BASE + playedSeconds * Config::SPEED_UP_STEP / Config::SPEED_UP_GAP,
                        Config::SPEED_MAX);
    }
};

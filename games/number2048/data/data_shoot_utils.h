#pragma once

#include "games/number2048/data/number_game_data.h"
#include "shell/core/game_config.h"

/// Vadiv 2048's data. Its next info is the launcher: the current power, then the next.
class ShootData final : public NumberGameData {
public:
    ShootData() : NumberGameData(GameConfig::GAME_SHOOT_2048, GameConfig::GAME_SHOOT_2048) {}
};

class DataShootUtils : public NumberDataUtils<ShootData> {};

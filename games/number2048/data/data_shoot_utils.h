#pragma once

#include "games/number2048/data/number_game_data.h"
#include "shell/core/coords.h"
#include "shell/core/game_config.h"

/// Vadiv 2048's data. Its next info is the launcher: the current power, then the next.
class ShootData final : public NumberGameData {
public:
    ShootData() : NumberGameData(GameConfig::GAME_SHOOT_2048, GameConfig::GAME_SHOOT_2048) {}

    /// The cells that a hammer or a swap has changed, when the game was saved ahead of their turn.
    std::vector<Coords> GetUnsettledCells() const;
    void SaveUnsettledCells(const std::vector<Coords>& cells);
    void ClearGameData() override;
};

class DataShootUtils : public NumberDataUtils<ShootData> {
public:
    static std::vector<Coords> GetUnsettledCells() { return Data().GetUnsettledCells(); }
    static void SaveUnsettledCells(const std::vector<Coords>& cells) { Data().SaveUnsettledCells(cells); }
};

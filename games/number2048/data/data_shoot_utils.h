#pragma once

#include "games/common/data/unsettled_turn.h"
#include "games/number2048/data/number_game_data.h"
#include "shell/core/game_config.h"

/// Vadiv 2048's data. Its next info is the launcher: the current power, then the next. A hammer's or
/// a swap's turn is stored ahead of its chain, as an `UnsettledTurn`.
class ShootData final : public NumberGameData {
public:
    ShootData()
        : NumberGameData(GameConfig::GAME_SHOOT_2048, GameConfig::GAME_SHOOT_2048),
          unsettledTurn(GameConfig::GAME_SHOOT_2048) {}

    UnsettledTurn& GetUnsettledTurn() { return unsettledTurn; }
    std::optional<std::vector<Coords>> GetUnsettledCells() const override {
        return unsettledTurn.GetUnsettledCells();
    }
    bool CountNow() override { return unsettledTurn.Count(); }
    void ClearGameData() override;

private:
    UnsettledTurn unsettledTurn;
};

class DataShootUtils : public NumberDataUtils<ShootData> {
public:
    static UnsettledTurn& GetUnsettledTurn() { return Data().GetUnsettledTurn(); }
};

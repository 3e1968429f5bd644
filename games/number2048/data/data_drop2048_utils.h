#pragma once

#include "games/number2048/data/number_game_data.h"

/// Drop 2048's data. Its next info is the falling block's power, its column, then the next power.
/// The keys of its merge counts carry no game id.
class DropData final : public NumberGameData {
public:
    DropData();

    /// How long the saved game has been played: finite, and not negative.
    float GetPlaySeconds() const;
    void SetPlaySeconds(float seconds);
    void ClearGameData() override;
};

class DataDrop2048Utils : public NumberDataUtils<DropData> {
public:
    static float GetPlaySeconds() { return Data().GetPlaySeconds(); }
    static void SetPlaySeconds(float seconds) { Data().SetPlaySeconds(seconds); }
};

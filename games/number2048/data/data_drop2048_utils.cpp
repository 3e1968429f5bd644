/*
 * Stores Drop 2048's play time under a key of its own next to the shared game data, and resets it
 * to zero when ClearGameData clears that data.
 */
#include "games/number2048/data/data_drop2048_utils.h"

#include "engine/host/key_value_store.h"
#include "shell/core/game_config.h"
#include "shell/core/stored_values.h"

namespace {

constexpr const char* KEY_PLAY_SECONDS = "KEY_PLAY_SECONDS_";

/// Some thirty years.
constexpr float LONGEST_GAME_SECONDS = 1e9F;

}  // namespace

DropData::DropData() : NumberGameData(GameConfig::GAME_DROP_2048, "") {}

float DropData::GetPlaySeconds() const {
    // LONGEST_GAME_SECONDS is passed as the upper limit for the stored value.
    return Stored::ReadAmount(Key(KEY_PLAY_SECONDS), LONGEST_GAME_SECONDS);
}

void DropData::SetPlaySeconds(float seconds) {
    Store().SetFloat(Key(KEY_PLAY_SECONDS), seconds);
}

void DropData::ClearGameData() {
    NumberGameData::ClearGameData();
    SetPlaySeconds(0);
}

/*
 * Keeps the player's level and experience in memory and writes each change straight to the store.
 */
#include "games/zanth/data/data_hex_utils.h"

#include <algorithm>

#include "engine/host/key_value_store.h"
#include "shell/core/game_config.h"
#include "shell/core/stored_values.h"

namespace GameZanth {
namespace {

constexpr const char* KEY_HEX_LEVEL = "KEY_HEX_LEVEL";
constexpr const char* KEY_CURRENTEXP = "KEY_CUR_EXP";

}  // namespace

ZanthData::ZanthData() : MergeGameData(GameConfig::GAME_ZANTH) {}

void ZanthData::SetLevel(int lv) {
    current.level = std::clamp(lv, 1, HIGHEST_LEVEL);
    Store().SetInt(KEY_HEX_LEVEL, current.level);
}

void ZanthData::SetExp(int exp) {
    current.exp = exp;
    Store().SetInt(KEY_CURRENTEXP, exp);
}

void ZanthData::LoadOwnValues() {
    // Experience can be saved beyond what its level needs, as a turn raises only one level. It is
    // settled here, and the setters store the result.
    const Experience settled = SettleLevels(
        {Stored::ReadInt(KEY_HEX_LEVEL, 1, {1, HIGHEST_LEVEL}), Stored::ReadCount(KEY_CURRENTEXP)});
    SetLevel(settled.level);
    SetExp(settled.exp);
}

}  // namespace GameZanth

#pragma once

#include "shell/core/accounts.h"

namespace GameConfig {

// Game ids. They end the games' stored keys, so they can never change.
inline constexpr const char* GAME_ZANTH = "ZANTH";
inline constexpr const char* GAME_MERGED = "Merged";
inline constexpr const char* GAME_1010 = "Block_1010";
inline constexpr const char* GAME_SHOOT_2048 = "Shoot_2048";
inline constexpr const char* GAME_DROP_2048 = "Drop_2048";
inline constexpr const char* GAME_WATER_SORT = "WaterSort";
inline constexpr const char* GAME_MAKE10 = "MAKE_10";
/// The id under which the games count their plays for the daily tasks.
inline constexpr const char* GAME_DEFAULT = "GameDefault";

inline constexpr int DEFAULT_COIN_AMOUNT = 300;
/// Coins for one rewarded video.
inline constexpr int RV_COIN_REWARD = 100;
/// Seconds for which a revive is on offer.
inline constexpr int REVIVE_COUNT_DOWN = 8;

using Accounts::PACKAGE_NAME;
using Accounts::UMENG_CHANNEL;
using Accounts::UMENG_ID_ANDROID;
using Accounts::UMENG_ID_IOS;

/// Makes the advert service ask for test units. False at launch.
bool& TEST_AD();

}  // namespace GameConfig

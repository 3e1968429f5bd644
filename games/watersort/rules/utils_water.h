#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace GameWaterSort::UtilsWater {

inline constexpr int UNDO_PRICE = 20;
inline constexpr int LEVEL_COIN_REWARD = 10;
/// The free extra bottles of a new player.
inline constexpr int DEFAULT_ADD_TUBE = 2;
/// The undo allowance that an undo reward gives.
inline constexpr int UNDO_TIME = 5;

/// When above 0, the level to start next in place of the player's current one.
int& playingLevel();

/// The home of a bottle in the bottle layer. Rows are centred, a short last row on its own.
Vec2 GetBottlePos(int bottleID, int capacity, int index, int bottleCount);

/// The integers between the commas; nothing when a piece is not one.
std::optional<std::vector<int>> ParseLevel(std::string_view levelStr);

constexpr float GetBottleScale(int /*total*/) {
    return 1;
}

constexpr Vec2 GetBallPosInBottle(int /*capacity*/, int /*index*/) {
    return {};
}

constexpr Rgba Hex2RgbColor(int hexColor, float alpha) {
    return Rgba::FromHex(static_cast<std::uint32_t>(hexColor), alpha);
}

}  // namespace GameWaterSort::UtilsWater

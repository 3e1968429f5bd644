#pragma once

#include <array>
#include <span>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "shell/core/game_utils.h"

namespace TileMerge {

/// The numbers and tables that hold in both games.
struct CommonConstants {
    /// Pieces offered at a time.
    static constexpr int SHAPE_COUNT = 1;
    /// The side of the square in which a touch takes the tray piece.
    static constexpr float SHAPE_SIZE = 400;
    /// Allowed in one game.
    static constexpr int REFRESH_TIME = 3;
    static constexpr int REVIVE_TIME = 2;
    /// The price of a game's first revive.
    static constexpr int PRICE_REVIVE_STEP = 50;

    /// Where a slot lies in the tray.
    static constexpr Vec2 GetShapeByIndex(int /*index*/) { return {}; }
    static constexpr Rgba Hex2RgbColor(int hexColor, float alpha) {
        return GameUtils::Hex2RgbColor(hexColor, alpha);
    }
};

/// From power 1 up.
inline constexpr std::array TILE_COLORS{
    Rgba::FromHex(0x8C80FB), Rgba::FromHex(0x29A7D2), Rgba::FromHex(0x41A480), Rgba::FromHex(0xC153E4),
    Rgba::FromHex(0xE69538), Rgba::FromHex(0xFC6969), Rgba::FromHex(0xAD54F6), Rgba::FromHex(0x2497E7),
    Rgba::FromHex(0xD15AB8), Rgba::FromHex(0x8491A7),
};

/// White for a power that `colors` does not reach.
constexpr Rgba ColorOfPower(std::span<const Rgba> colors, int power) {
    return power >= 1 && power <= std::ssize(colors) ? colors[static_cast<std::size_t>(power - 1)] : WHITE;
}

}  // namespace TileMerge

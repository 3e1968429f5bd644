#pragma once

#include <array>

#include "engine/core/color.h"
#include "games/number2048/rules/number_board.h"
#include "games/number2048/rules/number_game_config.h"
#include "games/number2048/rules/power_draw.h"

struct Drop2048Config : NumberGameConfig {
    static constexpr int ROW_COUNT = 6;
    static constexpr BoardShape SHAPE{ROW_COUNT, COL_COUNT, Gravity::DOWN};
    static constexpr PowerDraw NEW_BLOCKS{.rarePower = 5, .oneIn = 12};
    /// The distance between two cells, and the size of a block's face.
    static constexpr float BLOCK_SIZE = 186;
    static constexpr float BLOCK_CONTENT_SIZE = 168;

    /// Units a second. The speed rises evenly, by `SPEED_UP_STEP` in every `SPEED_UP_GAP` seconds.
    static constexpr float SPEED_BASE = 50;
    static constexpr float SPEED_MAX = 100;
    static constexpr float SPEED_UP_GAP = 45;
    static constexpr float SPEED_UP_STEP = 5;

    /// From power 1 up.
    static constexpr std::array COLOR_LIST{
        Rgba::FromHex(0x8C80FB), Rgba::FromHex(0x29A7D2), Rgba::FromHex(0x41A480), Rgba::FromHex(0xC153E4),
        Rgba::FromHex(0xE69538), Rgba::FromHex(0xFC6969), Rgba::FromHex(0xAD54F6), Rgba::FromHex(0x2497E7),
        Rgba::FromHex(0xD15AB8), Rgba::FromHex(0x3C8AB8), Rgba::FromHex(0xA14EEE), Rgba::FromHex(0xE06F4B),
        Rgba::FromHex(0xA26F6E), Rgba::FromHex(0x54A4A3), Rgba::FromHex(0xDC9B40),
    };
};

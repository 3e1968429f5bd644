#pragma once

#include <array>

#include "engine/core/color.h"
#include "games/number2048/rules/goods.h"
#include "games/number2048/rules/number_board.h"
#include "games/number2048/rules/number_game_config.h"
#include "games/number2048/rules/power_draw.h"

struct Shoot2048Config : NumberGameConfig {
    static constexpr int ROW_COUNT = 7;
    static constexpr BoardShape SHAPE{ROW_COUNT, COL_COUNT, Gravity::UP};
    static constexpr PowerDraw NEW_BLOCKS{.rarePower = 6, .oneIn = 9};
    /// The distance between two cells, and the size of a block's face.
    static constexpr float BLOCK_SIZE = 170;
    static constexpr float BLOCK_CONTENT_SIZE = 156;

    static constexpr GoodsPrices GOODS_PRICE{};

    /// The pause before a merge that follows a merge.
    static constexpr float TIME_COMBO_WAIT = 0.1F;
    static constexpr float TIME_TAIL_MERGE = 0.4F;
    /// How long gravity takes to move a block.
    static constexpr float TIME_DROP_DURING = 0.15F;

    /// From power 1 up.
    static constexpr std::array COLOR_LIST{
        Rgba::FromHex(0x8C80FB), Rgba::FromHex(0x29A7D2), Rgba::FromHex(0x41A480), Rgba::FromHex(0xC153E4),
        Rgba::FromHex(0xE69538), Rgba::FromHex(0xFC6969), Rgba::FromHex(0xAD54F6), Rgba::FromHex(0x2497E7),
        Rgba::FromHex(0xD15AB8), Rgba::FromHex(0x8491A7), Rgba::FromHex(0xE36485), Rgba::FromHex(0x85C066),
        Rgba::FromHex(0xE6807E), Rgba::FromHex(0x45A5B5), Rgba::FromHex(0x2E77B8), Rgba::FromHex(0xC54AFF),
        Rgba::FromHex(0x33BCB9), Rgba::FromHex(0xE55653), Rgba::FromHex(0x3CA57F),
    };
};

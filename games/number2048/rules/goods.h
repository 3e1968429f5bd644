#pragma once

/// What a player can buy in the middle of a game.
enum class GoodsType {
    NONE = 0,
    /// The hammer.
    KNOCK = 1,
    SWAP = 2,
    UNDO = 3,
    WATCH_BONUS = 4,
};

/// Coins, by the kind of goods: `GOODS_PRICE[GoodsType::KNOCK]`.
struct GoodsPrices {
    constexpr int operator[](GoodsType goods) const {
        switch (goods) {
            case GoodsType::KNOCK:
            case GoodsType::WATCH_BONUS:
                return 100;
            case GoodsType::SWAP:
                return 125;
            case GoodsType::UNDO:
                return 75;
            default:
                return 0;
        }
    }
};

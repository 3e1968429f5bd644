#pragma once

#include <array>

#include "games/common/tile_merge/rules/board.h"
#include "games/common/tile_merge/rules/constants.h"
#include "games/zanth/data/restore_flag.h"
#include "games/zanth/rules/experience.h"

namespace GameZanth {

enum class HexGoodsType { NONE = 0, KNOCK = 1, SWAP = 2 };

/// Zanth's board and numbers. Rows count from the bottom, and the columns of two cells that lie
/// side by side differ by 2, so that every cell's row and column add up to an odd number.
class UtilsHex : public TileMerge::CommonConstants {
public:
    // clang-format off
    static constexpr std::array<Coords, 37> BOARD_DEFINE{{
                    {0, 3}, {0, 5}, {0, 7}, {0, 9},
                {1, 2}, {1, 4}, {1, 6}, {1, 8}, {1, 10},
            {2, 1}, {2, 3}, {2, 5}, {2, 7}, {2, 9}, {2, 11},
        {3, 0}, {3, 2}, {3, 4}, {3, 6}, {3, 8}, {3, 10}, {3, 12},
            {4, 1}, {4, 3}, {4, 5}, {4, 7}, {4, 9}, {4, 11},
                {5, 2}, {5, 4}, {5, 6}, {5, 8}, {5, 10},
                    {6, 3}, {6, 5}, {6, 7}, {6, 9},
    }};
    // clang-format on
    static constexpr Coords CENTRE_CELL{3, 6};

    static constexpr int HEX_WIDTH = 150;
    static constexpr int HEX_SIZE = HEX_WIDTH;
    static constexpr int HEX_HEIGHT = 173;

    /// Coins for a new level, without and with a video.
    static constexpr int LEVELUP_REWARD = 25;
    static constexpr int LEVELUP_REWARD_RV = 150;
    /// By `HexGoodsType`.
    static constexpr std::array GOODS_PRICE{0, 100, 175};
    static constexpr auto COLOR_DEFINE = TileMerge::TILE_COLORS;

    static bool& restoreGame() { return RestoreFlag(); }

    static TileMerge::Geometry GetGeometry();

    /// A cell's centre, in whole units from the centre of the board.
    static Vec2 GetBlockPos(int row, int col);
    static Vec2 GetBlockPos(Coords cell) { return GetBlockPos(cell.row, cell.col); }
    static bool IsGridInBoard(int row, int col);
    static bool IsGridValid(int row, int col) { return IsGridInBoard(row, col); }
    static bool IsGridValid(Coords cell) { return IsGridInBoard(cell.row, cell.col); }

    static Rgba GetColorOfNumber(int number) { return TileMerge::ColorOfPower(COLOR_DEFINE, number); }
    static int GetExpNeedFor(int level) { return ExpNeedFor(level); }
    static int GetPrice(HexGoodsType goods) { return GOODS_PRICE.at(static_cast<std::size_t>(goods)); }
};

}  // namespace GameZanth

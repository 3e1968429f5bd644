/*
 * Ties the size of Zanth's cell pictures to the cell size that the rules use.
 */
#pragma once

#include "games/common/tile_merge/views/board_art.h"
#include "games/zanth/rules/utils_hex.h"

namespace GameZanth {

inline constexpr TileMerge::BoardArt HEX_ART{"Images/game_zanth/",
                                             {UtilsHex::HEX_WIDTH, UtilsHex::HEX_HEIGHT}};

}  // namespace GameZanth

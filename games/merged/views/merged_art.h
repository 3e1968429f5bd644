/*
 * Names the image folder and the square cell size that the board's views draw with.
 */
#pragma once

#include "games/common/tile_merge/views/board_art.h"
#include "games/merged/rules/utils_merged.h"

namespace GameMerged {

inline constexpr TileMerge::BoardArt MERGED_ART{"Images/game_merged/",
                                                {UtilsMerged::BLOCK_SIZE, UtilsMerged::BLOCK_SIZE}};

}  // namespace GameMerged

/*
 * Lists Zanth's tray pieces, a single tile and a pair in six orientations, and feeds them to the
 * shared shape lookup.
 */
#pragma once

#include "games/common/tile_merge/rules/shape_utils.h"

namespace GameZanth {

struct ShapeHexInfo : TileMerge::PieceShape {
    /// The orientation a sixth of a turn clockwise.
    int nextShapeID = 0;
};

// Cells are {row, column}. 11 and 14 cover the same cells with the tiles swapped, and six turns
// lead from 11 back to 11.
inline constexpr std::array<ShapeHexInfo, 7> HEX_SHAPES{{
    {{TileMerge::SINGLE_SHAPE_ID, TileMerge::SINGLE_GROUP, {{0, 0}}}, TileMerge::SINGLE_SHAPE_ID},
    {{11, TileMerge::PAIR_GROUP, {{0, 0}, {0, 2}}}, 12},
    {{12, TileMerge::PAIR_GROUP, {{1, 0}, {0, 1}}}, 13},
    {{13, TileMerge::PAIR_GROUP, {{1, 1}, {0, 0}}}, 14},
    {{14, TileMerge::PAIR_GROUP, {{0, 2}, {0, 0}}}, 15},
    {{15, TileMerge::PAIR_GROUP, {{0, 1}, {1, 0}}}, 16},
    {{16, TileMerge::PAIR_GROUP, {{0, 0}, {1, 1}}}, 11},
}};

class ShapeZanthUtils : public TileMerge::ShapeUtils<HEX_SHAPES> {};

}  // namespace GameZanth

#pragma once

#include "games/common/tile_merge/rules/shape_utils.h"

namespace GameMerged {

struct ShapeMergedInfo : TileMerge::PieceShape {
    /// A tap turns the piece.
    bool rotatable = false;
};

inline constexpr std::array<ShapeMergedInfo, 5> MERGED_SHAPES{{
    {{TileMerge::SINGLE_SHAPE_ID, TileMerge::SINGLE_GROUP, {{0, 0}}}, false},
    {{11, TileMerge::PAIR_GROUP, {{0, 0}, {0, 1}}}, true},
    {{12, TileMerge::PAIR_GROUP, {{1, 0}, {0, 0}}}, true},
    {{13, TileMerge::PAIR_GROUP, {{0, 1}, {0, 0}}}, true},
    {{14, TileMerge::PAIR_GROUP, {{0, 0}, {1, 0}}}, true},
}};

class ShapeMergedUtils : public TileMerge::ShapeUtils<MERGED_SHAPES> {
public:
    /// The orientation a quarter of a turn clockwise. Each tile keeps its place in the tile order.
    static ShapeMergedInfo QuarterTurn(const TileMerge::PieceShape& shape);
};

}  // namespace GameMerged

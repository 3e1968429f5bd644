/*
 * Supplies the shared tray piece with this board's spacing, its shapes, its quarter turn and its
 * tiles.
 */
#include "games/merged/views/merged_shape_sc.h"

#include <utility>

#include "games/merged/rules/shape_merged_utils.h"
#include "games/merged/rules/utils_merged.h"
#include "games/merged/views/merged_block_sc.h"

namespace GameMerged {

// The offset step is a whole cell and both scales are 1, so neighbouring blocks of a piece stand
// 160 apart, as on the board, whether or not it is selected.
MergedShapeSc::MergedShapeSc(const Placement& placement, Handle<TileMerge::ITrayPlayer> gameController)
    : PieceView(placement, std::move(gameController),
                {.offsetStep = {UtilsMerged::BLOCK_SIZE, UtilsMerged::BLOCK_SIZE},
                 .defaultScale = DEFAULT_SCALE,
                 .selectedScale = SELECTED_SCALE,
                 .turnDegrees = 90,
                 .hintSize = 400}) {}

TileMerge::PieceShape MergedShapeSc::LookUpShape(int sid) const {
    return ShapeMergedUtils::GetShapeInfo(sid);
}

TileMerge::PieceShape MergedShapeSc::NextShape() const {
    return ShapeMergedUtils::QuarterTurn(GetShapeInfo());
}

TileMerge::TileView& MergedShapeSc::AddBlock(Node& layer) {
    return layer.Add<MergedBlockSc>({"Block"});
}

}  // namespace GameMerged

/*
 * Fits the shared tray piece to hexagons by supplying its spacing, its shapes and its tiles.
 */
#include "games/zanth/views/hex_shape_sc.h"

#include <utility>

#include "games/zanth/rules/shape_zanth_utils.h"
#include "games/zanth/rules/utils_hex.h"
#include "games/zanth/views/hex_block_sc.h"

namespace GameZanth {

// A column step is 75 and a row step 129.75, so side-by-side tiles, two columns apart, sit 150
// apart.
HexShapeSc::HexShapeSc(const Placement& placement, Handle<TileMerge::ITrayPlayer> gameController)
    : PieceView(placement, std::move(gameController),
                {.offsetStep = {UtilsHex::HEX_WIDTH * 0.5F, UtilsHex::HEX_HEIGHT * 0.75F},
                 .defaultScale = DEFAULT_SCALE,
                 .selectedScale = SELECTED_SCALE,
                 .turnDegrees = 60,
                 .hintSize = 340}) {}

TileMerge::PieceShape HexShapeSc::LookUpShape(int sid) const {
    return ShapeZanthUtils::GetShapeInfo(sid);
}

TileMerge::PieceShape HexShapeSc::NextShape() const {
    // The turn order is kept only in Zanth's own table, so the current shape is looked up there by
    // its id.
    return LookUpShape(ShapeZanthUtils::GetShapeInfo(GetShapeInfo().shapeID).nextShapeID);
}

TileMerge::TileView& HexShapeSc::AddBlock(Node& layer) {
    return layer.Add<HexBlockSc>({"Block"});
}

void HexShapeSc::OnBuilt() {
    const auto blocks = GetBlockLayer().Children<HexBlockSc>();
    // The size is tested before `blocks[1]` is read. `front` needs at least one tile, which each
    // shape in the table has.
    blocks.front()->SetCenter(blocks.size() > 1 && blocks[0]->GetPower() == blocks[1]->GetPower());
}

}  // namespace GameZanth

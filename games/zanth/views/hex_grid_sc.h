/*
 * Draws an empty board cell with Zanth's art; the shared cell view does the rest.
 */
#pragma once

#include "games/common/tile_merge/views/cell_view.h"
#include "games/zanth/views/hex_art.h"

namespace GameZanth {

class HexGridSc final : public TileMerge::CellView {
public:
    explicit HexGridSc(const Placement& placement) : CellView(placement, HEX_ART) {}
};

}  // namespace GameZanth

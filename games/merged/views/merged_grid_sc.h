/*
 * Gives the shared cell view this board's art and adds no behaviour of its own.
 */
#pragma once

#include "games/common/tile_merge/views/cell_view.h"
#include "games/merged/views/merged_art.h"

namespace GameMerged {

class MergedGridSc final : public TileMerge::CellView {
public:
    explicit MergedGridSc(const Placement& placement) : CellView(placement, MERGED_ART) {}
};

}  // namespace GameMerged

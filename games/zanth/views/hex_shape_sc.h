#pragma once

#include "games/common/tile_merge/views/piece_view.h"

namespace GameZanth {

/// Zanth's tray piece. It is drawn a little smaller than the board, and turns in sixths.
class HexShapeSc final : public TileMerge::PieceView {
public:
    static constexpr float DEFAULT_SCALE = 0.85F;
    static constexpr float SELECTED_SCALE = 0.9F;

    HexShapeSc(const Placement& placement, Handle<TileMerge::ITrayPlayer> gameController);

    bool CanRotate() const override { return IsEnabled() && PieceView::CanRotate(); }

private:
    TileMerge::PieceShape LookUpShape(int sid) const override;
    TileMerge::PieceShape NextShape() const override;
    TileMerge::TileView& AddBlock(Node& layer) override;
    void OnBuilt() override;
};

}  // namespace GameZanth

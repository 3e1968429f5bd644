#pragma once

#include "games/common/tile_merge/views/piece_view.h"

namespace GameMerged {

/// Tavrel's tray piece. It keeps the size of the board's tiles, and turns in quarters.
class MergedShapeSc final : public TileMerge::PieceView {
public:
    static constexpr float DEFAULT_SCALE = 1;
    static constexpr float SELECTED_SCALE = 1;
    /// The same for every piece.
    static constexpr int SELECT_TWEEN_ID = 1;
    static constexpr int UNSELECT_TWEEN_ID = 2;

    MergedShapeSc(const Placement& placement, Handle<TileMerge::ITrayPlayer> gameController);

private:
    TileMerge::PieceShape LookUpShape(int sid) const override;
    TileMerge::PieceShape NextShape() const override;
    TileMerge::TileView& AddBlock(Node& layer) override;
    TweenId SelectTweenId() const override { return SELECT_TWEEN_ID; }
    TweenId UnselectTweenId() const override { return UNSELECT_TWEEN_ID; }
};

}  // namespace GameMerged

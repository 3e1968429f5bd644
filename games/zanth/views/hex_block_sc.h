#pragma once

#include "games/common/tile_merge/views/tile_view.h"

namespace GameZanth {

/// A hexagonal tile. It gleams as it goes up, can be chosen for a swap, and may bear a centre mark.
class HexBlockSc final : public TileMerge::TileView {
public:
    explicit HexBlockSc(const Placement& placement);

    void UpgradeNumber() override;
    void OnPlaced() override;

    /// A gleam sweeps across the tile.
    void ShowPutEffect();

    /// As the first tile of a swap.
    void OnSelected();
    void UnSelect();

    /// The centre of an equal pair is the tile into which the pair will merge.
    void SetCenter(bool center) { centerFrame->SetActive(center); }
    void ShowCenter() { SetCenter(true); }
    void HideCenter() { SetCenter(false); }

private:
    Handle<Image> line1;
    Handle<Image> centerFrame;
    Handle<Image> selectedFrame;
};

}  // namespace GameZanth

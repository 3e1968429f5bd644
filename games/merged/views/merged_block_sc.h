#pragma once

#include "games/common/tile_merge/views/tile_view.h"

namespace GameMerged {

/// A square tile. A fresh one has dots in a corner, which it loses at its first merge.
class MergedBlockSc final : public TileMerge::TileView {
public:
    explicit MergedBlockSc(const Placement& placement);

    void UpgradeNumber() override;
    void HideAllDots();
};

}  // namespace GameMerged

#pragma once

#include "engine/ui/image.h"
#include "games/common/tile_merge/views/board_art.h"
#include "shell/core/coords.h"

namespace TileMerge {

/// One cell of the board, under whatever tile stands on it.
class CellView : public Node {
public:
    void SetPosition(int r, int c) { cell = {r, c}; }
    using Node::SetPosition;
    Coords GetCoords() const { return cell; }

    /// Marks the cell as the place where a tile would land, or should.
    void ShowMatch() { matchImage->SetAlpha(1); }
    void HideMatch() { matchImage->SetAlpha(0); }
    /// The flash of a cell that an explosion clears.
    void ShowHighlight();

protected:
    CellView(const Placement& placement, const BoardArt& art);

private:
    Coords cell{-1, -1};
    Handle<Image> matchImage;
    Handle<Image> highlightImage;
};

}  // namespace TileMerge

/*
 * Stacks three images of the same size: the cell itself, a mark and a flash. The last two start
 * invisible; the mark is switched by its alpha, while the flash fades through its opacity.
 */
#include "games/common/tile_merge/views/cell_view.h"

#include "engine/motion/tweens.h"
#include "shell/ui/theme.h"

namespace TileMerge {
namespace {

constexpr float FLASH_IN_SECONDS = 0.05F;
constexpr float FLASH_OUT_SECONDS = 1;

}  // namespace

CellView::CellView(const Placement& placement, const BoardArt& art) : Node(placement) {
    Add<Image>({"bgImage", {}, art.cellSize}, art.Sprite("cell"), Theme::CELL);
    matchImage = Add<Image>({"matchImage", {}, art.cellSize}, art.Sprite("mark"), TRANSPARENT_WHITE);
    highlightImage = Add<Image>({"highlightImage", {}, art.cellSize}, art.Sprite("cell"));
    highlightImage->SetOpacity(0);
}

void CellView::ShowHighlight() {
    // Appended, so the slow fade out starts only after the quick fade in.
    Tweens::Fade(*highlightImage, 1, FLASH_IN_SECONDS)
        .Append(Tweens::Fade(*highlightImage, 0, FLASH_OUT_SECONDS))
        .Play();
}

}  // namespace TileMerge

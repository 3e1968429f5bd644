/*
 * Builds the square tile on the shared tile view, lays two translucent dots over its picture and
 * hides them at an upgrade.
 */
#include "games/merged/views/merged_block_sc.h"

#include <array>

#include "games/merged/views/merged_art.h"
#include "shell/ui/theme.h"

namespace GameMerged {
namespace {

constexpr std::array<Rect, 2> DOTS{Rect::Around({-52, 52}, {15, 15}), Rect::Around({-36, 58}, {8, 8})};
constexpr Rgba DOT_COLOR = WHITE.WithAlpha(0.4F);

}  // namespace

MergedBlockSc::MergedBlockSc(const Placement& placement)
    : TileView(placement, {.art = MERGED_ART,
                           .colorOf = UtilsMerged::GetColorOfNumber,
                           .specialPower = UtilsMerged::SPECIAL_POWER,
                           .specialImageName = "block7Image"}) {
    for (const Rect& dot : DOTS) {
        blockImage->Add<Image>({"Dot", dot.Centre(), {dot.width, dot.height}}, Sprites::ROUND, DOT_COLOR);
    }
}

void MergedBlockSc::UpgradeNumber() {
    HideAllDots();
    TileView::UpgradeNumber();
}

// Shrinks every child of the picture, so anything else added under `blockImage` would vanish too.
// The nodes stay, and a repeated call changes nothing.
void MergedBlockSc::HideAllDots() {
    for (const auto& dot : blockImage->Children()) {
        dot->SetScale(0);
    }
}

}  // namespace GameMerged

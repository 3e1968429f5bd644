/*
 * Draws the background of a board cell, with a second slab that stays transparent until
 * `ShowMatch` tints it at half strength in a block's colour.
 */
#include "games/block1010/views/grid_sc.h"

#include "games/block1010/rules/utils1010.h"
#include "games/block1010/views/block1010_sc.h"
#include "shell/ui/widgets/panels.h"

GridSc::GridSc(const Placement& placement) : Node(placement) {
    AddRounded(*this, {"bgImage", {}, Block1010Sc::SIZE}, Theme::CELL, Block1010Sc::CORNER);
    matchImage =
        AddRounded(*this, {"matchImage", {}, Block1010Sc::SIZE}, TRANSPARENT_WHITE, Block1010Sc::CORNER);
}

void GridSc::SetPosition(int r, int c) {
    coords = {r, c};
    // This is the node's own overload, which takes a point.
    SetPosition(Utils1010::GetBlockPos(coords));
}

void GridSc::ShowMatch(int colorType) {
    matchImage->SetColor(Block1010Sc::ColorOf(colorType).WithAlpha(0.5F));
}

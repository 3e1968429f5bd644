/*
 * Draws a block as two slabs: one in the block's colour, and a dark one whose opacity alone tells
 * a dimmed block from a normal one. Colours travel as indexes into a fixed palette, which the cell
 * preview in `GridSc` shares through `ColorOf`.
 */
#include "games/block1010/views/block1010_sc.h"

#include <array>

#include "engine/motion/tweens.h"
#include "games/block1010/rules/utils1010.h"
#include "shell/ui/widgets/panels.h"

namespace {

constexpr std::array<Rgba, Utils1010::COLOR_TYPE> BLOCK_COLORS{
    Rgba::FromHex(0x35BDF2), Rgba::FromHex(0x86D92F), Rgba::FromHex(0xFFD93F),
    Rgba::FromHex(0xFF9A2B), Rgba::FromHex(0xFB5269), Rgba::FromHex(0xDF5CE0),
};
constexpr float FADE_SECONDS = 0.1F;

}  // namespace

Rgba Block1010Sc::ColorOf(int colorIndex) {
    // Indexes run from 0 to 5; `at` throws for any other.
    return BLOCK_COLORS.at(colorIndex);
}

Block1010Sc::Block1010Sc(const Placement& placement) : Node(placement) {
    blockImage = Add<Slab>({"blockImage", {}, SIZE}, WHITE, CORNER);
    blockDarkImage = AddRounded(*this, {"blockDarkImage", {}, SIZE}, Theme::PANEL.WithAlpha(0.75F), CORNER);
    blockDarkImage->SetOpacity(0);
}

void Block1010Sc::InitBlock(int r, int c, int color) {
    coords = {r, c};
    SetColor(color);
}

void Block1010Sc::SetColor(int color) {
    colorIndex = color;
    blockImage->SetColor(ColorOf(color));
}

void Block1010Sc::SetEnabled(bool enable) {
    // A repeated call must not start the fade again.
    if (enable == enabled) return;
    enabled = enable;
    Tweens::Fade(*blockDarkImage, enable ? 0 : 1, FADE_SECONDS).Id(FADE_TWEEN_ID).Play();
}

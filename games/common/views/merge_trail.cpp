/*
 * Builds a streak from five rounded strips in a turnable layer and a square base block that stays
 * upright. `InitTailAnimation` places, turns, sizes and colours it; `StartAnimation` then shrinks
 * the strips and plays the plan. The order matters, because shrinking starts from the lengths that
 * `InitTailAnimation` sets. The finished plan destroys the node, so a trail serves one merge.
 */
#include "games/common/views/merge_trail.h"

#include "engine/motion/tweens.h"

namespace {

constexpr const char* ROUND_SPRITE = "Images/ui/round";
constexpr float BASE_CORNER = 28;
/// Smooth edges that only touch let the ground show through as hairlines.
constexpr float STRIP_OVERLAP = 1;

/// Unturned, the strips hang down, behind a tile that travels up.
float DegreesFor(MergeMoveDirection direction) {
    // Positive angles turn counterclockwise: at 90 the hanging strips point right, behind a tile
    // that travels left.
    switch (direction) {
        case MergeMoveDirection::MOVE_DOWN:
            return 180;
        case MergeMoveDirection::MOVE_LEFT:
            return 90;
        case MergeMoveDirection::MOVE_RIGHT:
            return -90;
        default:
            return 0;
    }
}

}  // namespace

MergeTrail::MergeTrail(const MergeTrailStyle& style) : Node({"MergeTrail"}), style(style) {
    const float width = style.stripWidth * MergeTrailStyle::STRIP_COUNT;
    tailLayer = Add(Placement{"tailLayer"});
    for (std::size_t index = 0; index < strips.size(); ++index) {
        const float fromMiddle = static_cast<float>(index) - (MergeTrailStyle::STRIP_COUNT - 1) / 2.0F;
        // Strips sit one unit closer than their width, centred on zero: with a width of 20 the
        // five land at -38, -19, 0, 19 and 38.
        const float x = fromMiddle * (style.stripWidth - STRIP_OVERLAP);
        const Placement placement{
            .name = 't' + std::to_string(index + 1), .at = {x, 0}, .pivot = Anchor::TOP};
        strips[index] = tailLayer->Add<Image>(placement, ROUND_SPRITE);
        strips[index]->SetNineSlice(style.stripWidth / 2);
    }
    baseBlock = Add<Image>({"baseBlock", {}, {width, width}}, ROUND_SPRITE);
    baseBlock->SetNineSlice(BASE_CORNER);
}

void MergeTrail::InitTailAnimation(int row, int col, int size, int number, MergeMoveDirection dir) {
    SetPosition(style.cellPosition(row, col));
    tailLayer->SetRotation(DegreesFor(dir));

    const Rgba color = style.colorOf(number);
    // The end cell itself adds no step: a size of 3 gives two cell steps plus the overhang.
    const float length = static_cast<float>(size - 1) * style.cellStep + style.overhang;
    baseBlock->SetColor(color);
    for (std::size_t index = 0; index < strips.size(); ++index) {
        strips[index]->SetSize({style.stripWidth, length + style.extraLengths[index]});
        strips[index]->SetColor(color);
    }
}

Tween MergeTrail::Shrink(float delay) {
    const Vec2 shrunk{style.stripWidth, style.shrunkLength};
    Tween plan = Tweens::Sequence(*this);
    for (std::size_t index = 0; index < strips.size(); ++index) {
        // All strips start at the same `delay`, but each takes its own time, so their ends draw in
        // unevenly.
        plan = plan.Insert(delay, Tweens::Resize(*strips[index], shrunk, style.shrinkSeconds[index]));
    }
    return plan.Eased(style.shrinkEase);
}

float MergeTrail::Run(const Tween& plan, float delay) {
    plan.AppendCallback([this] { AnimationDone(); }).Play();
    // The result comes from the style and not from the plan's length, so the merge may go on while
    // strips are still shrinking.
    return delay + style.seconds;
}

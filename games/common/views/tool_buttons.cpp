/*
 * Composes two kinds of slab button from an icon, labels and a tag. Callers get the button back
 * and can reach its labels by their child names, so renaming "LabelPrice" or "Count" breaks such
 * lookups.
 */
#include "games/common/views/tool_buttons.h"

#include "shell/ui/widgets/effects.h"
#include "shell/ui/widgets/panels.h"

SlabButton& AddBoosterButton(Node& parent, const Placement& placement, const std::string& icon, int price,
                             Button::Handler onClick) {
    SlabButton& button = AddIconButton(parent, placement, icon, Theme::TOOL, std::move(onClick));
    button
        .Add<Label>({"LabelPrice", {0, -38}, {190, 50}, Anchor::BOTTOM}, "×" + std::to_string(price),
                    Theme::TEXT_SMALL)
        .SetIcon(Sprites::COIN);
    return button;
}

SlabButton& AddVideoOfferButton(Node& parent, const Placement& placement, const std::string& count,
                                Button::Handler onClick) {
    constexpr Vec2 TAG_SIZE{104, 42};
    auto& button = parent.Add<SlabButton>(placement, Theme::GO, std::move(onClick));
    Image& icon = button.AddIcon("video", "AdIcon");
    // Lifts the icon by 6 units, away from the tag on the lower edge, before the beckoning starts.
    icon.SetPosition(icon.Position() + Vec2{0, 6});
    Effects::Beckon(icon, 1);
    AddRounded(button, {"Tag", {0, 2}, TAG_SIZE, Anchor::BOTTOM}, Theme::WELL, TAG_SIZE.y);
    // The text box is the tag's size less 20 by 10, which leaves a margin inside the tag.
    button.Add<Label>({"Count", {0, 2}, TAG_SIZE - Vec2{20, 10}, Anchor::BOTTOM}, count, Theme::TEXT_SMALL,
                      Theme::COIN);
    return button;
}

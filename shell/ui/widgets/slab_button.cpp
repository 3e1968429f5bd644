/*
 * Builds a button painted as a slab and hangs its icon, caption, coin amount and shine on it as
 * child nodes, placed from the middle of the face instead of the full rectangle. Whether a button
 * counts as wide is worked out from its size when an icon or caption is added, so the size has to
 * be settled first. The coin amount then looks up the caption by name and narrows it to make room.
 */
#include "shell/ui/widgets/slab_button.h"

#include <algorithm>

#include "shell/core/language_change_listner.h"
#include "shell/ui/widgets/panels.h"

namespace {

/// What an icon takes of a wide button's left end, and an amount of coins of its right end.
constexpr float ICON_ROOM = 130;
constexpr float AMOUNT_ROOM = 230;
constexpr float PADDING = 24;

Placement WithSize(Placement placement) {
    if (placement.size == Vec2{}) placement.size = Theme::ICON_BUTTON;
    return placement;
}

}  // namespace

SlabButton::SlabButton(const Placement& placement, Rgba color, Handler onClick)
    : Button(WithSize(placement), std::move(onClick)), color(color) {}

Vec2 SlabButton::FaceCentre() const {
    return {0, SlabLip(Size().y) / 2};
}

float SlabButton::Corner() const {
    // A button 100 high gets a radius of 28; from about 157 upwards the cap of 44 holds.
    return std::min(Size().y * 0.28F, 44.0F);
}

void SlabButton::Draw(Painter& painter) const {
    PaintSlab(painter, LocalRect(), color, Corner());
}

Image& SlabButton::AddIcon(const std::string& icon, std::string name) {
    const float side = IsWide() ? 68 : std::min(Size().x, Size().y) * 0.6F;
    // Centres the icon between the left edge and PADDING + ICON_ROOM: at a width of 600 the offset
    // is -223, which is 77 from the edge.
    const Vec2 offset{IsWide() ? (PADDING + ICON_ROOM - Size().x) / 2 : 0, 0};
    return Add<Image>({std::move(name), FaceCentre() + offset, {side, side}}, Sprites::Icon(icon));
}

Label& SlabButton::AddCaption(const std::string& textKey) {
    // Icon room is taken from both ends, so the caption stays centred on the button.
    const float width = Size().x - 2 * (IsWide() ? ICON_ROOM : PADDING);
    const float fontSize = Size().y > Theme::QUIET_BUTTON.y ? Theme::TEXT_LARGE : Theme::TEXT_BODY;
    return Add<LanguageChangeListner>({"Caption", FaceCentre(), {width, Size().y}}, textKey, fontSize);
}

Label& SlabButton::AddCoinAmount(std::string name) {
    if (Node* caption = Find("Caption")) {
        caption->SetSize({Size().x - ICON_ROOM - AMOUNT_ROOM, Size().y});
        // At a width of 600 the caption becomes 240 wide and moves 50 to the left, so it spans
        // -170 to 70.
        caption->SetPosition(FaceCentre() + Vec2{(ICON_ROOM - AMOUNT_ROOM) / 2, 0});
    }
    const Vec2 size{AMOUNT_ROOM - PADDING - 10, 76};
    // At a width of 600 the well is 196 wide around 178. It ends 24 short of the right edge and
    // starts 10 after the caption.
    const Vec2 at = FaceCentre() + Vec2{(Size().x - size.x) / 2 - PADDING, 0};
    AddRounded(*this, {"AmountWell", at, size}, color.Darker(0.35F), size.y);
    auto& amount = Add<Label>({std::move(name), at, size - Vec2{PADDING, 0}}, "", Theme::TEXT_BODY);
    amount.SetIcon(Sprites::COIN);
    return amount;
}

Label& SlabButton::AddTitleBelow(const std::string& textKey) {
    return Add<LanguageChangeListner>({"Title", {0, -36}, {Size().x + 50, 44}, Anchor::BOTTOM}, textKey,
                                      Theme::TEXT_SMALL, Theme::SECOND_TEXT);
}

void SlabButton::StartShine(const ShineTiming& timing, float delay) {
    // A second call restarts the existing shine instead of stacking another on it.
    auto* shine = Find<Shine>("Mask");
    if (!shine) shine = &Add<Shine>({"Mask", FaceCentre(), Size() - FaceCentre() * 2}, Corner());
    shine->Start(timing, delay);
}

SlabButton& AddIconButton(Node& parent, const Placement& placement, const std::string& icon, Rgba color,
                          Button::Handler onClick) {
    auto& button = parent.Add<SlabButton>(placement, color, std::move(onClick));
    button.AddIcon(icon);
    return button;
}

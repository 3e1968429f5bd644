#include "shell/ui/widgets/header.h"

#include "shell/core/layout_utils.h"
#include "shell/ui/theme.h"

namespace Header {

Node& AddSection(Node& parent, std::string name) {
    return parent.Add(
        {std::move(name), {}, {LayoutUtils::DESIGN_WIDTH, ROW_BOTTOM}, Anchor::TOP, Anchor::TOP});
}

Placement CoinItemPlace() {
    constexpr Vec2 SIZE{300, 88};
    return {"CoinItem", {Theme::SCREEN_MARGIN + SIZE.x / 2, -ROW_CENTRE}, SIZE, Anchor::TOP_LEFT};
}

Placement ButtonPlace(std::string name, int slot) {
    constexpr float PITCH = Theme::ICON_BUTTON.x + 24;
    const float fromRight =
        Theme::SCREEN_MARGIN + Theme::ICON_BUTTON.x / 2 + PITCH * static_cast<float>(slot);
    return {std::move(name), {-fromRight, -ROW_CENTRE}, Theme::ICON_BUTTON, Anchor::TOP_RIGHT};
}

}  // namespace Header

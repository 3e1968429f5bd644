#include "engine/ui/touch_area.h"

#include "engine/engine.h"

void Button::OnPointerDown(Vec2 /*position*/) {
    SetVisibly(held, enabled);
}

void Button::OnPointerMove(Vec2 position) {
    SetVisibly(held, enabled && IsOver(position));
}

void Button::OnPointerUp(Vec2 position) {
    SetVisibly(held, false);
    // Tested anew: a dialog may have opened over the button while it was held.
    const TouchArea* topmost = Input::HitTest(Engine::Current().Root(), position);
    if (enabled && topmost == this && onClick) onClick();
}

void Button::OnPointerCancel(Vec2 /*position*/) {
    SetVisibly(held, false);
}

Node::Emphasis Button::CurrentEmphasis() const {
    constexpr float DISABLED_OPACITY = 0.4F;
    return {.scale = held ? dip : 1, .opacity = enabled ? 1 : DISABLED_OPACITY};
}

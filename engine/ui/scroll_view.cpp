/*
 * Scrolls by moving the content's anchored y, from 0 at the top to Range() at the bottom; no other
 * copy of the offset decides what shows. Changes go through SetOffset, which clamps them and stops
 * inertia at either end. OnUpdate measures the speed during a drag and coasts on it after release.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/engine.h"

namespace {

constexpr float DRAG_THRESHOLD = 20;
constexpr float UNITS_PER_NOTCH = 120;
constexpr float SPEED_KEPT_AFTER_A_SECOND = 0.05F;
constexpr float RESTING_SPEED = 10;
/// How much of the speed at release comes from the very last frame.
constexpr float LAST_FRAME_WEIGHT = 0.4F;

}  // namespace

ScrollView::ScrollView(const Placement& placement, std::string contentName)
    : TouchArea(placement),
      content(Add({std::move(contentName), {}, placement.size, Anchor::TOP, Anchor::TOP})) {
    SetMasking(true);
    SetUpdating(true);
}

void ScrollView::StackRows(float pitch) {
    content->SetSize({Size().x, pitch * static_cast<float>(content->ChildCount())});
    // Rows sit at the middle of their slots: a pitch of 100 puts three rows at -50, -150 and -250.
    float y = -pitch / 2;
    for (const auto& row : content->Children()) {
        row->SetPosition({0, y});
        y -= pitch;
    }
    // Clamps again, since the content may have become shorter than the current offset allows.
    SetOffset(Offset());
}

float ScrollView::Range() const {
    return std::max(0.0F, content->Size().y - Size().y);
}

float ScrollView::VerticalPosition() const {
    return Range() > 0 ? 1 - Offset() / Range() : 1;
}

void ScrollView::SetVerticalPosition(float position) {
    velocity = 0;
    SetOffset((1 - position) * Range());
}

void ScrollView::SetOffset(float offset) {
    const float limited = std::clamp(offset, 0.0F, Range());
    if (limited != offset) velocity = 0;
    content->SetAnchoredPosition({0, limited});
}

void ScrollView::OnPointerDown(Vec2 position) {
    dragging = true;
    velocity = 0;
    // In the view's own space, which stays still while the content scrolls.
    lastPointerY = WorldToLocal(position).y;
    offsetLastFrame = Offset();
}

void ScrollView::OnPointerMove(Vec2 position) {
    const float pointerY = WorldToLocal(position).y;
    SetOffset(Offset() + pointerY - lastPointerY);
    lastPointerY = pointerY;
}

void ScrollView::OnPointerUp(Vec2 /*position*/) {
    dragging = false;
}

bool ScrollView::WantsDrag(Vec2 travel) const {
    return Range() > 0 && std::abs(travel.y) >= DRAG_THRESHOLD;
}

bool ScrollView::OnWheel(float notches) {
    velocity = 0;
    // Turning up lowers the offset: one notch takes 300 to 180.
    SetOffset(Offset() - notches * UNITS_PER_NOTCH);
    return true;
}

void ScrollView::OnUpdate() {
    const float seconds = Engine::Current().UnscaledDeltaTime();
    // The drag branch divides by this time.
    if (seconds <= 0) return;
    if (dragging) {
        // Smooths out uneven frames: from rest, two frames at 1000 give 400, then 640.
        velocity = Lerp(velocity, (Offset() - offsetLastFrame) / seconds, LAST_FRAME_WEIGHT);
        offsetLastFrame = Offset();
    } else if (std::abs(velocity) > RESTING_SPEED) {
        SetOffset(Offset() + velocity * seconds);
        // The power makes coasting independent of frame rate: 2000 falls to 100 in a second.
        velocity *= std::pow(SPEED_KEPT_AFTER_A_SECOND, seconds);
    }
}

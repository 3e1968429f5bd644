/*
 * Turns queued events into calls on touch areas, one event for each DispatchNext. A press stays
 * with the area found under it until release, cancellation or an ancestor's takeover of the drag.
 * Wheel turns climb from the area under the pointer through its ancestors until one uses them.
 */
#include "engine/ui/input.h"

#include <utility>

namespace {

TouchArea* TopmostAt(Node& node, Vec2 pointInParent) {
    if (!node.IsActive()) return nullptr;
    const Transform transform = node.LocalTransform();
    // A flat transform cannot be inverted, so the point has no counterpart inside and the subtree
    // is skipped.
    if (transform.IsFlat()) return nullptr;

    const Vec2 point = transform.Unapply(pointInParent);
    const bool inside = node.LocalRect().Contains(point);
    // Only a mask rules out its descendants here; without one, children may reach beyond their
    // parent's rectangle.
    if (!inside && node.IsMasking()) return nullptr;

    // Backwards, so that the later of two overlapping siblings wins, and either wins over the
    // parent.
    for (int index = node.ChildCount(); index-- > 0;) {
        if (TouchArea* hit = TopmostAt(node.ChildAt(index), point)) return hit;
    }
    auto* area = inside ? dynamic_cast<TouchArea*>(&node) : nullptr;
    return area && area->IsTouchable() ? area : nullptr;
}

TouchArea* AreaAbove(const Node& node) {
    for (Node* ancestor = node.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (auto* area = dynamic_cast<TouchArea*>(ancestor)) return area;
    }
    return nullptr;
}

}  // namespace

TouchArea* Input::HitTest(Node& scope, Vec2 position) {
    return TopmostAt(scope, scope.Parent() ? scope.Parent()->WorldToLocal(position) : position);
}

bool Input::DispatchNext(Node& scope) {
    if (events.empty()) return false;
    const Event event = events.front();
    events.pop_front();

    switch (event.kind) {
        case Kind::DOWN:
            // A second DOWN without an UP between them must not leave the earlier area pressed.
            CancelPress();
            pressPosition = pointer = event.position;
            Press(HitTest(scope, pointer));
            break;
        case Kind::MOVE:
            Move(event.position);
            break;
        case Kind::UP:
            // `pressed` is cleared before the hook runs, so nothing the hook sets off can end the
            // same press twice.
            if (TouchArea* area = std::exchange(pressed, nullptr).Get()) area->OnPointerUp(pointer);
            break;
        case Kind::WHEEL:
            for (TouchArea* area = HitTest(scope, event.position); area; area = AreaAbove(*area)) {
                if (area->OnWheel(event.notches)) break;
            }
            break;
        case Kind::BACK:
            backPressed = true;
            break;
    }
    return true;
}

void Input::Press(TouchArea* area) {
    pressed = area;
    if (area) area->OnPointerDown(pointer);
}

void Input::Move(Vec2 position) {
    if (position == pointer) return;
    pointer = position;
    if (!pressed) return;

    for (TouchArea* area = AreaAbove(*pressed); area; area = AreaAbove(*area)) {
        // Travel counts from the original DOWN, even after a takeover, and the nearest ancestor is
        // asked first.
        if (area->WantsDrag(pointer - pressPosition)) {
            CancelPress();
            Press(area);
            return;
        }
    }
    pressed->OnPointerMove(pointer);
}

void Input::CancelPress() {
    if (TouchArea* area = std::exchange(pressed, nullptr).Get()) area->OnPointerCancel(pointer);
}

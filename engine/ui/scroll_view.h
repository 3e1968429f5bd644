#pragma once

#include "engine/ui/touch_area.h"

/// Shows part of a taller content node, and scrolls it by drag, with inertia, and by the wheel.
/// Buttons in the content work until a press turns into a drag.
class ScrollView : public TouchArea {
public:
    ScrollView(const Placement& placement, std::string contentName);

    /// The view's only child. Its pivot is at its top centre.
    Node& Content() const { return *content; }
    /// Stacks the content's children from the top, `pitch` apart, and makes it tall enough for them.
    void StackRows(float pitch);

    /// 1 at the top, 0 at the bottom.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);

protected:
    void OnPointerDown(Vec2 position) override;
    void OnPointerMove(Vec2 position) override;
    void OnPointerUp(Vec2 position) override;
    bool WantsDrag(Vec2 travel) const override;
    bool OnWheel(float notches) override;
    void OnUpdate() override;

private:
    float Range() const;
    float Offset() const { return content->AnchoredPosition().y; }
    void SetOffset(float offset);

    Handle<Node> content;
    bool dragging = false;
    float lastPointerY = 0;
    float offsetLastFrame = 0;
    float velocity = 0;
};

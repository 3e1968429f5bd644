#pragma once

#include <functional>

#include "engine/scene/node.h"

/// A rectangle that takes the pointer: the topmost one under a press gets that press, its moves and
/// its release, wherever they happen. Positions are in world units.
class TouchArea : public Node {
public:
    using Node::Node;

    /// While off, the pointer passes through.
    void SetTouchable(bool value) { touchable = value; }
    bool IsTouchable() const { return touchable; }

protected:
    virtual void OnPointerDown(Vec2 /*position*/) {}
    virtual void OnPointerMove(Vec2 /*position*/) {}
    virtual void OnPointerUp(Vec2 /*position*/) {}
    /// The press has ended without the player's letting go: the app has paused, or an ancestor has
    /// taken the drag. Unless overridden, it counts as a release.
    virtual void OnPointerCancel(Vec2 position) { OnPointerUp(position); }

    /// Whether to take over a press on a descendant, now that it has moved by `travel`.
    virtual bool WantsDrag(Vec2 /*travel*/) const { return false; }
    /// Whether it used the turn of the wheel; if not, its ancestors are asked. Up is positive.
    virtual bool OnWheel(float /*notches*/) { return false; }

private:
    friend class Input;

    bool touchable = true;
};

/// Swallows the pointer, so that nothing behind it can be touched.
class Blocker : public TouchArea {
public:
    using TouchArea::TouchArea;
};

/// Calls its handler when it is pressed and released inside. It dips while held; while disabled it
/// is dimmed, and swallows presses.
class Button : public TouchArea {
public:
    using Handler = std::function<void()>;

    Button(const Placement& placement, Handler onClick) : TouchArea(placement), onClick(std::move(onClick)) {}

    void SetEnabled(bool value) { SetVisibly(enabled, value); }
    bool IsEnabled() const { return enabled; }
    /// The scale at which a held button is drawn; 1 for none.
    void SetDip(float scale) { dip = scale; }

protected:
    void OnPointerDown(Vec2 position) override;
    void OnPointerMove(Vec2 position) override;
    void OnPointerUp(Vec2 position) override;
    void OnPointerCancel(Vec2 position) override;
    Emphasis CurrentEmphasis() const override;

private:
    bool IsOver(Vec2 position) const { return LocalRect().Contains(WorldToLocal(position)); }

    Handler onClick;
    float dip = 0.94F;
    bool enabled = true;
    bool held = false;
};

#pragma once

#include <deque>

#include "engine/ui/touch_area.h"

/// The one pointer and the back key. The host reports events at any time, in world units; they
/// reach the nodes in the next frame.
class Input {
public:
    void PointerDown(Vec2 position) { events.push_back({Kind::DOWN, position}); }
    void PointerMove(Vec2 position) { events.push_back({Kind::MOVE, position}); }
    /// Lets go where the pointer was last reported.
    void PointerUp() { events.push_back({Kind::UP}); }
    void Wheel(Vec2 position, float notches) { events.push_back({Kind::WHEEL, position, notches}); }
    void PressBack() { events.push_back({Kind::BACK}); }

    /// Whether the back key went down in this frame.
    bool BackPressed() const { return backPressed; }

    /// The topmost touch area at a point, at or below `scope`; null without one.
    static TouchArea* HitTest(Node& scope, Vec2 position);

private:
    friend class Engine;

    enum class Kind { DOWN, MOVE, UP, WHEEL, BACK };
    struct Event {
        Kind kind;
        Vec2 position{};
        float notches = 0;
    };

    void BeginFrame() { backPressed = false; }
    /// Hands the oldest event to the nodes of `scope`. False when none was waiting.
    bool DispatchNext(Node& scope);
    void CancelPress();
    void Press(TouchArea* area);
    void Move(Vec2 position);

    std::deque<Event> events;
    Handle<TouchArea> pressed;
    Vec2 pressPosition;
    Vec2 pointer;
    bool backPressed = false;
};

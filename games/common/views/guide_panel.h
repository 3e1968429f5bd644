#pragma once

#include <functional>
#include <string>

#include "engine/ui/label.h"

/// What a drag-and-drop game's guide shows: a text box, and a hand that acts out the drag. It starts
/// hidden, and blocks nothing.
class GuidePanel : public Node {
public:
    GuidePanel();

    /// Shows the panel with its text box at a world height.
    void ShowText(const std::string& title, const std::string& description, float worldY);
    /// After `delay` seconds the text box fades, and then `onGone` is called.
    void FadeOutText(float delay, std::function<void()> onGone);

    struct Drag {
        /// The cursor's way, in world positions.
        Vec2 from;
        Vec2 to;
        /// How far a held piece floats above the pointer. The hand ends where the pointer must.
        float lift;
        /// From `to` to where the piece's centre belongs.
        Vec2 pieceOffset{};
    };
    /// Acts a drag out, again and again. Returns an empty node that moves as the piece does, for a
    /// faint copy of it.
    Node& ShowDrag(const Drag& drag);
    /// Stops and hides the hand.
    void StopCursorTween();

private:
    Handle<Node> guideTextBg;
    Handle<Label> guideTitle;
    Handle<Label> guideDesc;
    Handle<Node> guideCursor;
    Handle<Node> ghostLayer;
    Handle<Node> hand;
};

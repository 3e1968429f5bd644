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

    /// The hand drags something from one world position to another, again and again. In a game
    /// whose held piece floats `lift` above the pointer, it ends where the pointer must: that far
    /// below `to`. Returns an empty node that goes all the way, for a faint copy of the piece.
    Node& ShowDrag(Vec2 from, Vec2 to, float lift = 0);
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

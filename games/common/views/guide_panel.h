#pragma once

#include <functional>
#include <string>

#include "engine/ui/image.h"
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

    /// The hand drags from one world position to another, again and again.
    void ShowDrag(Vec2 from, Vec2 to);
    /// Stops and hides the hand.
    void StopCursorTween();

private:
    Handle<Node> guideTextBg;
    Handle<Label> guideTitle;
    Handle<Label> guideDesc;
    Handle<Image> guideCursor;
};

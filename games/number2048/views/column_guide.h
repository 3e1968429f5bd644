#pragma once

#include "engine/ui/image.h"

/// What a guide shows on a board: a marked column, and a hand that taps it. It starts hidden.
class ColumnGuide : public Node {
public:
    explicit ColumnGuide(Vec2 columnSize);

    /// The hand taps a position on the board, again and again.
    void ShowHandAnimation(Vec2 position);
    void HideHandAnimation();

private:
    Handle<Node> colGuide;
    Handle<Image> clickCircle;
    Handle<Image> handCursor;
};

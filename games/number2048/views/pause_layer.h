#pragma once

#include "engine/ui/touch_area.h"

/// Covers Drop 2048 while it waits for a tap to go on. It starts hidden.
class PauseLayer : public Node {
public:
    explicit PauseLayer(Button::Handler onTap);

    void Show();
    void Hide();

private:
    Handle<Node> tapToPlayText;
};

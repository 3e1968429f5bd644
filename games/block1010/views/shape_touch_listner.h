#pragma once

#include "engine/ui/touch_area.h"

class Game1010Controller;

/// Lies under the play area, and hands the pointer to the controller while that takes input.
class ShapeTouchListner : public TouchArea {
public:
    ShapeTouchListner(const Placement& placement, Game1010Controller& controller);

private:
    void OnPointerDown(Vec2 position) override;
    void OnPointerMove(Vec2 position) override;
    void OnPointerUp(Vec2 position) override;

    Handle<Game1010Controller> gameController;
    bool isTouchBegin = false;
    Vec2 touchStartPos;
    Vec2 prevTouchPos;
};

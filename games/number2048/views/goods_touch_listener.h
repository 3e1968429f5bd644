#pragma once

#include "games/common/views/booster_overlay.h"
#include "shell/core/coords.h"

/// Vadiv 2048's booster overlay, which turns a tap into a cell of the board.
class GoodsTouchListener final : public BoosterOverlay {
public:
    using TapHandler = std::function<void(Coords cell)>;

    /// `boardCentre` is a world position.
    GoodsTouchListener(Vec2 boardCentre, TapHandler onTap, Button::Handler onCancel);

    /// The cell at an offset from the board's centre; (-1, -1) off the board.
    static Coords GetTouchCoords(Vec2 p);

private:
    void OnPointerUp(Vec2 position) override;
    /// Going to the background must not spend coins.
    void OnPointerCancel(Vec2 /*position*/) override {}

    Vec2 boardCentre;
    TapHandler onTap;
};

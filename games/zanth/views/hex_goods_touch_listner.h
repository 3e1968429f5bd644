#pragma once

#include <functional>

#include "games/common/views/booster_overlay.h"
#include "shell/core/coords.h"

namespace GameZanth {

/// The overlay of a booster, which turns a tap into a cell of the board.
class HexGoodsTouchListner final : public BoosterOverlay {
public:
    struct Handlers {
        std::function<bool()> canOperate;
        std::function<void(Coords)> onTouch;
        Button::Handler onCancel;
    };

    /// `boardCentre` is in world units.
    HexGoodsTouchListner(Vec2 boardCentre, Handlers handlers);

    /// The cell at a point of the board's space; (-1, -1) between and beyond the cells.
    static Coords GetTouchCoords(Vec2 touchedPosLocal);

private:
    void OnPointerDown(Vec2 position) override;
    void OnPointerUp(Vec2 position) override;
    /// A press that the player has not finished buys nothing.
    void OnPointerCancel(Vec2 /*position*/) override { isTouchBegin = false; }

    Vec2 boardCentre;
    Handlers handlers;
    bool isTouchBegin = false;
};

}  // namespace GameZanth

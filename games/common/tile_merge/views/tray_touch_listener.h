#pragma once

#include "engine/ui/touch_area.h"
#include "games/common/tile_merge/views/tray_player.h"

namespace TileMerge {

/// The play area. It passes on each touch that begins while the game takes input.
class TrayTouchListener : public TouchArea {
public:
    TrayTouchListener(const Placement& placement, Handle<ITrayPlayer> gameController)
        : TouchArea(placement), gameController(std::move(gameController)) {}

protected:
    void OnPointerDown(Vec2 position) override;
    void OnPointerMove(Vec2 position) override;
    void OnPointerUp(Vec2 position) override;

private:
    Handle<ITrayPlayer> gameController;
    bool isTouchBegin = false;
    Vec2 touchStartPos;
    Vec2 prevTouchPos;
};

}  // namespace TileMerge

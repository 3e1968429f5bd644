/*
 * Asks the controller once, as a touch begins, whether it takes input, and holds to that answer
 * until the touch ends, so a refused touch stays silent even if input opens meanwhile.
 */
#include "games/common/tile_merge/views/tray_touch_listener.h"

#include <utility>

namespace TileMerge {

void TrayTouchListener::OnPointerDown(Vec2 position) {
    isTouchBegin = gameController->CanOperate();
    touchStartPos = prevTouchPos = position;
    if (isTouchBegin) gameController->OnTouchBegan(position);
}

void TrayTouchListener::OnPointerMove(Vec2 position) {
    if (!isTouchBegin) return;
    gameController->OnTouchMoved(position, position - prevTouchPos, position - touchStartPos);
    prevTouchPos = position;
}

void TrayTouchListener::OnPointerUp(Vec2 /*position*/) {
    // The flag is cleared before the call, so a second release without a new press reports
    // nothing.
    if (std::exchange(isTouchBegin, false)) gameController->OnTouchEnded();
}

}  // namespace TileMerge

/*
 * Turns raw pointer events into one drag for the controller, with the steps worked out from the
 * positions it remembers.
 */
#include "games/block1010/views/shape_touch_listner.h"

#include <utility>

#include "games/block1010/controller/game1010_controller.h"

ShapeTouchListner::ShapeTouchListner(const Placement& placement, Game1010Controller& controller)
    : TouchArea(placement), gameController(controller) {}

void ShapeTouchListner::OnPointerDown(Vec2 position) {
    // Decided once for each press: a press made while input is closed stays ignored, even if input
    // opens before the release.
    isTouchBegin = gameController->CanOperate();
    touchStartPos = prevTouchPos = position;
    if (isTouchBegin) gameController->OnTouchBegan(position);
}

void ShapeTouchListner::OnPointerMove(Vec2 position) {
    if (!isTouchBegin || position == prevTouchPos) return;
    gameController->OnTouchMoved(position, position - prevTouchPos, position - touchStartPos);
    prevTouchPos = position;
}

void ShapeTouchListner::OnPointerUp(Vec2 position) {
    // Clears the flag before the call, so a release without an accepted press does nothing.
    if (std::exchange(isTouchBegin, false)) gameController->OnTouchEnded(position - prevTouchPos);
}

/*
 * Lays the booster overlay around the shooting board and turns a released tap into a cell. The tap
 * is first made relative to the board's centre, because the row and column lookups expect that.
 */
#include "games/number2048/views/goods_touch_listener.h"

#include "games/number2048/rules/shoot2048_utils.h"

GoodsTouchListener::GoodsTouchListener(Vec2 boardCentre, TapHandler onTap, Button::Handler onCancel)
    : BoosterOverlay({.boardBottom = boardCentre.y - Shoot2048Utils::GetBoardHeight() / 2,
                      .boardTop = boardCentre.y + Shoot2048Utils::GetBoardHeight() / 2,
                      .swapHintStart = {-55, 55},
                      .strikeOffset = {192, -15}},
                     std::move(onCancel)),
      boardCentre(boardCentre),
      onTap(std::move(onTap)) {}

Coords GoodsTouchListener::GetTouchCoords(Vec2 p) {
    const auto row = Shoot2048Utils::RowAt(p.y);
    const auto col = Shoot2048Utils::ColAt(p.x);
    // Both lookups must succeed; a tap level with a row but beside the columns still gives (-1,
    // -1).
    return row && col ? Coords{*row, *col} : Coords{-1, -1};
}

void GoodsTouchListener::OnPointerUp(Vec2 position) {
    // Taps during a strike are dropped. A tap off the board is still passed on, so the handler has
    // to expect (-1, -1).
    if (!IsStriking()) onTap(GetTouchCoords(position - boardCentre));
}

/*
 * Turns a pointer position into a column and passes it to the handlers; the two games differ only
 * in their answer beside the board.
 */
#include "games/number2048/views/column_touch.h"

#include "games/number2048/rules/drop2048_utils.h"
#include "games/number2048/rules/shoot2048_utils.h"

void ColumnTouch::OnPointerUp(Vec2 position) {
    const int col = ColUnder(position);
    handlers.onChangeCol(col);
    handlers.onRelease(col);
}

int TouchListenerShoot::GetTouchCol(float posX) const {
    return Shoot2048Utils::ColAt(posX).value_or(NO_COLUMN);
}

int TouchListener2048::GetTouchCol(float posX) const {
    // x counts from the centre line, so a miss with a negative x lies to the left and becomes
    // column 0; any other miss becomes the last column.
    return Drop2048Utils::ColAt(posX).value_or(posX < 0 ? 0 : Drop2048Config::COL_COUNT - 1);
}

/*
 * Turns a press and release on the booster overlay into a board cell for the handlers. The press
 * decides whether a touch counts, and the release decides which cell it means.
 */
#include "games/zanth/views/hex_goods_touch_listner.h"

#include <utility>

#include "games/zanth/rules/utils_hex.h"

namespace GameZanth {
namespace {

// Neighbouring centres lie about 149 to 150 apart, so circles of 75 leave the corners of the cells
// out.
constexpr float TOUCH_RADIUS = UtilsHex::HEX_WIDTH / 2.0F;

BoosterOverlay::Layout LayoutAround(Vec2 boardCentre) {
    // The top row's centre is at 389, so the reach is 475.5, and the board's symmetry lets it
    // serve both ways.
    const float reach = UtilsHex::GetBlockPos(UtilsHex::BOARD_DEFINE.back()).y + UtilsHex::HEX_HEIGHT / 2.0F;
    return {.boardBottom = boardCentre.y - reach,
            .boardTop = boardCentre.y + reach,
            .swapHintStart = {-30, 50},
            .strikeOffset = {120, -15}};
}

}  // namespace

HexGoodsTouchListner::HexGoodsTouchListner(Vec2 boardCentre, Handlers handlers)
    : BoosterOverlay(LayoutAround(boardCentre), handlers.onCancel),
      boardCentre(boardCentre),
      handlers(std::move(handlers)) {}

Coords HexGoodsTouchListner::GetTouchCoords(Vec2 touchedPosLocal) {
    for (const Coords cell : UtilsHex::BOARD_DEFINE) {
        if ((UtilsHex::GetBlockPos(cell) - touchedPosLocal).Length() <= TOUCH_RADIUS) return cell;
    }
    return {-1, -1};
}

void HexGoodsTouchListner::OnPointerDown(Vec2 /*position*/) {
    isTouchBegin = handlers.canOperate();
}

void HexGoodsTouchListner::OnPointerUp(Vec2 position) {
    // The flag is cleared before the handler runs, and a miss is passed on as (-1, -1).
    if (std::exchange(isTouchBegin, false)) handlers.onTouch(GetTouchCoords(position - boardCentre));
}

}  // namespace GameZanth

/*
 * Assembles the scene from the shared `NumberLayout` pieces and the nodes particular to this game,
 * returning the latter in `ShootNodes`. `BuildShootLayout` works from back to front: the board
 * with its aim and layers, the touch area, the header, the tray, and last the goods and coin
 * layers that lie over them. Some steps need earlier ones, since the video button goes into the
 * section that `AddHeader` creates and the boosters go into `nodes.goodsLayer`.
 */
#include "games/number2048/layout/shoot_layout.h"

#include "games/common/views/tool_buttons.h"
#include "games/number2048/rules/shoot2048_utils.h"
#include "shell/core/game_config.h"
#include "shell/core/layout_utils.h"
#include "shell/ui/widgets/header.h"
#include "shell/ui/widgets/panels.h"

namespace {

constexpr Vec2 BOARD_SIZE = Shoot2048Utils::GetBoardSize();
constexpr float TRAY_HEIGHT = 240;
/// Midway between the header and the tray, on a screen of any height.
constexpr Vec2 BOARD_AT{0, (Theme::BANNER_HEIGHT + TRAY_HEIGHT - NumberLayout::HEADER_HEIGHT) / 2};

constexpr Vec2 LAUNCHER_SIZE{188, 188};
/// The tray's room on either side of the launcher.
constexpr Vec2 SIDE_SIZE{430, TRAY_HEIGHT};
// Puts the outer edge of each side on the edge of the design, which leaves the space between them
// to the launcher.
constexpr float SIDE_X = (LayoutUtils::DESIGN_WIDTH - SIDE_SIZE.x) / 2;

/// From the top of the board down to the banner, so that a drag may begin on the launcher.
void AddTouchArea(Node& content, const ColumnTouch::Handlers& handlers) {
    const Rect screen = content.LocalRect();
    const float top = BOARD_AT.y + BOARD_SIZE.y / 2 + NumberLayout::BOARD_RIM;
    // The area hangs from `top`, so its height is the distance from there to the screen's lower
    // edge, less the banner.
    const Vec2 size{screen.width, top - screen.y - Theme::BANNER_HEIGHT};
    content.Add<TouchListenerShoot>(
        {.name = "TouchListenerShoot", .at = {0, top}, .size = size, .pivot = Anchor::TOP}, handlers);
}

void AddAim(Node& board, ShootNodes& own) {
    // Half a block below the start position, which is the lower edge of a block centred there.
    const Vec2 foot{0, Shoot2048Utils::GetStartPos(0).y - Shoot2048Config::BLOCK_SIZE / 2};
    Node& aimLayer = board.Add({"aimLayer", {}, BOARD_SIZE});
    // The highlight starts at `foot` and grows upwards, so the mask is needed to cut off whatever
    // lies outside the board.
    aimLayer.SetMasking(true);
    own.highlightCol = AddRounded(aimLayer, {.name = "highlightCol", .at = foot, .pivot = Anchor::BOTTOM},
                                  TRANSPARENT_WHITE);
    own.highlightCol->SetGradient(WHITE.WithAlpha(0.6F), TRANSPARENT_WHITE);
    own.numberTarget = aimLayer.Add<NumberShoot>();
    own.numberTarget->SetName("numberTarget");
    own.numberTarget->SetOpacity(0);
}

void AddBoosters(Node& goodsLayer, const GoodsHandlers& goods, ShootNodes& own) {
    // With slots -1, 0 and 1 the buttons' centres come to x = -120, 16 and 152.
    constexpr float PITCH = 136;
    constexpr Vec2 MIDDLE{16, 30};
    const auto add = [&](std::string name, float slot, const char* icon, GoodsType type,
                         const Button::Handler& onClick) -> SlabButton& {
        return AddBoosterButton(goodsLayer, {std::move(name), MIDDLE + Vec2{slot * PITCH, 0}}, icon,
                                Shoot2048Config::GOODS_PRICE[type], onClick);
    };
    own.undoButton = UndoButton(add("OnClickGoodsUndo", -1, "undo", GoodsType::UNDO, goods.onClickUndo));
    add("OnClickGoodsKnock", 0, "hammer", GoodsType::KNOCK, goods.onClickKnock);
    add("OnClickGoodsSwap", 1, "swap", GoodsType::SWAP, goods.onClickSwap);
}

}  // namespace

ShootNodes BuildShootLayout(Node& content, const NumberHandlers& handlers, const GoodsHandlers& goods,
                            NumberNodes& nodes) {
    ShootNodes own;
    Node& board = content.Add({"Board", BOARD_AT, BOARD_SIZE});
    NumberLayout::AddLanes(board, board.LocalRect(), Shoot2048Config::BLOCK_SIZE);
    // Added between the lanes and the block layers, so that the highlight and the ghost show over
    // the lanes but beneath the blocks.
    AddAim(board, own);
    NumberLayout::AddBoardLayers(board, Shoot2048Config::BLOCK_SIZE, "textCombo", nodes);
    AddTouchArea(content, handlers.touch);

    NumberLayout::AddHeader(content, handlers, nodes);
    AddVideoOfferButton(*nodes.buttonSection, Header::ButtonPlace("OnClickWatchCoin", 2),
                        "+" + std::to_string(GameConfig::RV_COIN_REWARD), goods.onClickWatchCoin);

    // The two sides block the pointer, so that a tap that just misses a button fires no shot.
    Node& tray = content.Add({"Tray", {0, Theme::BANNER_HEIGHT + TRAY_HEIGHT / 2}, {}, Anchor::BOTTOM});
    nodes.goodsLayer = tray.Add<Blocker>({"goodsLayer", {-SIDE_X, 0}, SIDE_SIZE});
    AddBoosters(*nodes.goodsLayer, goods, own);
    nodes.nextSection =
        tray.Add<NextPreview>({"nextSection", {SIDE_X, 0}, SIDE_SIZE}, handlers.onClickShowNext);
    // Unlike the two sides this is no `Blocker`, so that a drag that begins here can reach the
    // touch area behind it.
    own.currentBlockContainer =
        AddRounded(tray, {"currentBlockContainer", {}, LAUNCHER_SIZE}, Theme::WELL, 42);

    own.useGoodsLayer = content.Add<GoodsTouchListener>(BOARD_AT, goods.onTap, goods.onCancel);
    NumberLayout::AddCoinLayer(content, nodes);
    return own;
}

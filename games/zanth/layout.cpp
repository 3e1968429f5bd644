/*
 * Builds Zanth's screen on a content node and returns handles to parts of it. The shared
 * tile-merge layout is made from the numbers set here, and Zanth's own pieces then hang on the
 * sections it returns: the coin offer, the level bar and the two boosters. The handlers pass
 * straight through to buttons and listeners, so this code lays things out and decides nothing
 * about play.
 */
#include "games/zanth/layout.h"

#include "games/common/views/tool_buttons.h"
#include "games/zanth/rules/utils_hex.h"
#include "games/zanth/views/zanth_touch_listner.h"
#include "shell/core/game_config.h"
#include "shell/ui/widgets/header.h"

namespace GameZanth {
namespace {

// The shared layout receives only the y, while the booster overlay takes both parts, so an x other
// than 0 would shift the taps without shifting the board.
constexpr Vec2 BOARD_CENTRE{0, 34};
constexpr float TRAY_HEIGHT = 194;
constexpr float TRAY_SIZE = 346;

constexpr Vec2 LEVEL_BAR_AT{0, -32};
constexpr Vec2 LEVEL_BAR_SIZE{480, 28};

/// The right one; the left one mirrors it.
constexpr Vec2 BOOSTER_AT{390, 20};
constexpr Vec2 BOOSTER_SIZE{150, 156};

// The hammer lands at x -390 and the swap at 390. Prices are read once, as the buttons are built.
void AddBoosters(Node& toolSection, const ZanthHandlers& handlers) {
    Node& goodsLayer = toolSection.Add({"goodsLayer"});
    AddBoosterButton(goodsLayer, {"OnClickGoodsKnock", {-BOOSTER_AT.x, BOOSTER_AT.y}, BOOSTER_SIZE}, "hammer",
                     UtilsHex::GetPrice(HexGoodsType::KNOCK), handlers.onClickGoodsKnock);
    AddBoosterButton(goodsLayer, {"OnClickGoodsSwap", BOOSTER_AT, BOOSTER_SIZE}, "swap",
                     UtilsHex::GetPrice(HexGoodsType::SWAP), handlers.onClickGoodsSwap);
}

}  // namespace

ZanthLayout BuildLayout(Node& content, const ZanthHandlers& handlers) {
    content.Add<ZanthTouchListner>(FullScreen("PlayArea"), handlers.player);

    ZanthLayout layout;
    // This has to come before the additions below, which hang on the sections it fills in.
    layout.common = TileMerge::BuildLayout(content, {.boardY = BOARD_CENTRE.y,
                                                     .trayHeight = TRAY_HEIGHT,
                                                     .traySize = TRAY_SIZE,
                                                     .onClickOptions = handlers.onClickOptions,
                                                     .onClickDailyTask = handlers.onClickDailyTask,
                                                     .onClickCoinItem = handlers.onClickCoinItem});
    AddVideoOfferButton(*layout.common.buttonSection, Header::ButtonPlace("OnClickWatchCoin", 2),
                        '+' + std::to_string(GameConfig::RV_COIN_REWARD), handlers.onClickWatchCoin);
    layout.levelBar =
        layout.common.scoreBoard->Add<LevelBar>({"LevelBar", LEVEL_BAR_AT, LEVEL_BAR_SIZE, Anchor::BOTTOM});
    AddBoosters(*layout.common.toolSection, handlers);
    layout.textComboCorner = content.Add<ComboCorner>();
    layout.useGoodsLayer = content.Add<HexGoodsTouchListner>(BOARD_CENTRE, handlers.goods);
    return layout;
}

}  // namespace GameZanth

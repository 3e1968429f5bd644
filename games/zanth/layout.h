/*
 * Pairs what the builder of the screen takes with what it gives back: a tray player and click
 * handlers go in, and handles to the built parts come out.
 */
#pragma once

#include "games/common/tile_merge/layout.h"
#include "games/common/tile_merge/views/tray_player.h"
#include "games/zanth/views/combo_corner.h"
#include "games/zanth/views/hex_goods_touch_listner.h"
#include "games/zanth/views/level_bar.h"

namespace GameZanth {

struct ZanthLayout {
    TileMerge::Layout common;
    Handle<LevelBar> levelBar;
    Handle<ComboCorner> textComboCorner;
    Handle<HexGoodsTouchListner> useGoodsLayer;
};

struct ZanthHandlers {
    Handle<TileMerge::ITrayPlayer> player;
    Button::Handler onClickOptions;
    Button::Handler onClickDailyTask;
    Button::Handler onClickCoinItem;
    Button::Handler onClickWatchCoin;
    Button::Handler onClickGoodsKnock;
    Button::Handler onClickGoodsSwap;
    // Handed whole to the booster overlay, which asks `canOperate` before it accepts a press.
    HexGoodsTouchListner::Handlers goods;
};

ZanthLayout BuildLayout(Node& content, const ZanthHandlers& handlers);

}  // namespace GameZanth

/*
 * Defines what passes between the controller and the layout builder: handlers go in through
 * `MergedHandlers`, and handles to the built nodes come back in `MergedLayout`.
 */
#pragma once

#include "games/common/tile_merge/layout.h"
#include "games/common/tile_merge/views/tray_player.h"
#include "shell/ui/coins/coin_flight.h"

namespace GameMerged {

struct MergedLayout {
    TileMerge::Layout common;
    /// Its child "Count" is a label.
    Handle<Node> refreshBtn;
    Handle<CoinFlight> coinLayer;
};

struct MergedHandlers {
    // Receives the input of the touch area that fills the screen.
    Handle<TileMerge::ITrayPlayer> player;
    Button::Handler onClickOptions;
    Button::Handler onClickDailyTask;
    Button::Handler onClickWatchRefresh;
};

MergedLayout BuildLayout(Node& content, const MergedHandlers& handlers);

}  // namespace GameMerged

#pragma once

#include "games/common/views/combo_label.h"
#include "games/common/views/score_board.h"
#include "games/number2048/views/column_guide.h"
#include "games/number2048/views/column_touch.h"
#include "games/number2048/views/next_preview.h"
#include "shell/ui/coins/coin_flight.h"
#include "shell/ui/widgets/badge.h"

/// What the player can do in both number games.
struct NumberHandlers {
    ColumnTouch::Handlers touch;
    Button::Handler onClickOptions;
    Button::Handler onClickDailyTask;
    Button::Handler onClickShowNext;
    /// Empty for a counter that is no button.
    Button::Handler onClickCoinItem{};
};

/// The nodes that both number games have. The layers of the board have their origin at its centre.
struct NumberNodes {
    Handle<CoinItem> coinItem;
    Badge dailyBadge;
    Handle<ScoreBoard> scoreBoard;
    /// The header's buttons.
    Handle<Node> buttonSection;
    Handle<NextPreview> nextSection;
    /// The game's own controls.
    Handle<Node> goodsLayer;

    Handle<Node> tailLayer;
    Handle<Node> blockLayer;
    Handle<Node> blockCrushingLayer;
    Handle<Node> scoreLayer;
    Handle<ColumnGuide> guide;
    Handle<ComboLabel> comboLabel;
    Handle<CoinFlight> coinEffectLayer;
};

/// The pieces from which the two layouts are put together. Each fills in its part of `nodes`.
namespace NumberLayout {

/// From the top of the screen to the lower edge of the score.
inline constexpr float HEADER_HEIGHT = 320;
/// How far a board's well reaches beyond its cells.
inline constexpr float BOARD_RIM = 8;

/// Returns the section, which is as wide as the design and hangs from the top.
Node& AddHeader(Node& content, const NumberHandlers& handlers, NumberNodes& nodes);
/// The board's ground: a well with a lane for each column.
void AddLanes(Node& board, Rect area, float laneWidth);
/// What lies on the board, from the trails up to the combo label.
void AddBoardLayers(Node& board, float laneWidth, std::string comboName, NumberNodes& nodes);
void AddCoinLayer(Node& content, NumberNodes& nodes);

}  // namespace NumberLayout

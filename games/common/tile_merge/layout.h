#pragma once

#include "engine/ui/touch_area.h"
#include "games/common/views/combo_label.h"
#include "games/common/views/guide_panel.h"
#include "games/common/views/score_board.h"
#include "shell/ui/coins/coin_item.h"
#include "shell/ui/widgets/badge.h"

namespace TileMerge {

/// The nodes that both games' scenes have.
struct Layout {
    /// Hangs from the top, and holds the coin counter, the scores and `buttonSection`.
    Handle<Node> headerSection;
    Handle<Node> buttonSection;
    Handle<CoinItem> coinItem;
    Badge dailyBadge;
    Handle<ScoreBoard> scoreBoard;

    // These five have their origin at the centre of the board.
    Handle<Node> gridBgLayer;
    Handle<Node> blockLayer;
    Handle<Node> mergeLayer;
    Handle<Node> effectLayer;
    Handle<Node> scoreLayer;

    /// For a game's own buttons beside the tray, with which it shares its origin.
    Handle<Node> toolSection;
    /// The tray.
    Handle<Node> shapeLayer;
    Handle<ComboLabel> textCombo;
    Handle<GuidePanel> guidePanel;
};

struct LayoutPlan {
    /// The world height of the board's centre. Header and tray draw back evenly from it on a taller screen.
    float boardY;
    /// From the banner to the tray's centre, on the shortest screen.
    float trayHeight;
    /// Across the disc on which the piece rests.
    float traySize;
    Button::Handler onClickOptions{};
    Button::Handler onClickDailyTask{};
    /// May be empty.
    Button::Handler onClickCoinItem{};
};

/// Builds on top of what `content` already holds, which should be the play area.
Layout BuildLayout(Node& content, const LayoutPlan& plan);

}  // namespace TileMerge

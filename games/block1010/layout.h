#pragma once

#include "games/common/views/combo_label.h"
#include "games/common/views/guide_panel.h"
#include "games/common/views/score_board.h"
#include "shell/ui/coins/coin_item.h"
#include "shell/ui/widgets/badge.h"

class Game1010Controller;

/// The nodes of the block puzzle's scene.
struct Layout1010 {
    /// Builds them into a node that fills the screen, and binds the buttons to the controller.
    Layout1010(Node& content, Game1010Controller& controller);

    Handle<CoinItem> coinItem;
    Handle<Node> buttonSection;
    Badge questBadge;
    Handle<ScoreBoard> scoreBoard;

    // These three lie on each other, with their origin at the centre of the board.
    Handle<Node> gridBgLayer;
    Handle<Node> blockLayer;
    Handle<Node> effectLayer;

    Handle<Node> shapeLayer;
    Handle<ComboLabel> textCombo;
    Handle<Node> hammerTrans;
    Handle<GuidePanel> guidePanel;

private:
    void AddHeader(Node& content, Game1010Controller& controller);
    void AddBoard(Node& content, Vec2 centre);
};

#pragma once

#include "games/number2048/layout/number_layout.h"
#include "games/number2048/views/goods_touch_listener.h"
#include "games/number2048/views/number_shoot.h"
#include "games/number2048/views/undo_button.h"

struct GoodsHandlers {
    Button::Handler onClickUndo;
    Button::Handler onClickKnock;
    Button::Handler onClickSwap;
    Button::Handler onClickWatchCoin;
    Button::Handler onCancel;
    GoodsTouchListener::TapHandler onTap;
};

/// The nodes that only Vadiv 2048 has.
struct ShootNodes {
    /// The launcher.
    Handle<Node> currentBlockContainer;
    /// The aimed column, which grows up from below the board, and the ghost of where the shot lands.
    Handle<Image> highlightCol;
    Handle<NumberShoot> numberTarget;
    UndoButton undoButton;
    Handle<GoodsTouchListener> useGoodsLayer;
};

/// Builds Vadiv 2048's scene into `content`: the board, and below it the launcher between the
/// boosters and the next block.
ShootNodes BuildShootLayout(Node& content, const NumberHandlers& handlers, const GoodsHandlers& goods,
                            NumberNodes& nodes);

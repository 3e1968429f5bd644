#pragma once

#include "games/number2048/layout/number_layout.h"
#include "games/number2048/views/pause_layer.h"

/// The nodes that only Drop 2048 has.
struct DropNodes {
    /// New blocks appear at its height.
    Handle<Node> spawnLayer;
    /// Holds "Col0" to "Col4", which hang from the top of the board.
    Handle<Node> highlightLayer;
    Handle<Image> redLine;
    Handle<Image> speedBar;
    Handle<PauseLayer> pauseLayer;
};

/// Builds Drop 2048's scene into `content`: the score between the speed and the next block, and below
/// them the board, with room above it for a new block.
DropNodes BuildDropLayout(Node& content, const NumberHandlers& handlers, Button::Handler onTapPauseLayer,
                          NumberNodes& nodes);

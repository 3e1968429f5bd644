#include "games/number2048/layout/drop_layout.h"

#include "games/number2048/rules/drop2048_utils.h"
#include "shell/core/language_change_listner.h"
#include "shell/ui/widgets/panels.h"

namespace {

constexpr float CELL = Drop2048Config::BLOCK_SIZE;
constexpr Vec2 BOARD_SIZE = Drop2048Utils::GetBoardSize();
/// The board, and one more row above it in which new blocks appear.
constexpr Rect SHAFT{-BOARD_SIZE.x / 2, -BOARD_SIZE.y / 2, BOARD_SIZE.x, BOARD_SIZE.y + CELL};

/// From the top of the screen to the lower edge of the speed and the next block.
constexpr float GAUGES_BOTTOM = 380;
constexpr Vec2 GAUGE_AT{360, NextPreview::SIZE.y / 2 - GAUGES_BOTTOM};
/// The shaft lies midway between the gauges and the banner, on a screen of any height.
constexpr Vec2 BOARD_AT = Vec2{0, (Theme::BANNER_HEIGHT - GAUGES_BOTTOM) / 2} - SHAFT.Centre();

void AddMarks(Node& board, DropNodes& own) {
    constexpr int TOP_ROW = Drop2048Config::ROW_COUNT - 1;
    constexpr Vec2 LINE_SIZE{BOARD_SIZE.x, 10};
    own.spawnLayer = board.Add({"spawnLayer", {0, Drop2048Utils::GetBlockPosY(TOP_ROW + 1)}});

    own.highlightLayer = board.Add(Placement{"highlightLayer"});
    for (int col = 0; col < Drop2048Config::COL_COUNT; ++col) {
        const Vec2 top{Drop2048Utils::GetBlockPosX(col), BOARD_SIZE.y / 2};
        own.highlightLayer
            ->Add<Image>({.name = "Col" + std::to_string(col), .at = top, .pivot = Anchor::TOP}, "",
                         TRANSPARENT_WHITE)
            .SetGradient(TRANSPARENT_WHITE, WHITE.WithAlpha(0.6F));
    }

    // The limit can always be seen; it turns red as the stacks come near.
    const Vec2 limit{0, Drop2048Utils::GetBlockPosY(TOP_ROW) - CELL / 2};
    AddRounded(board, {"Limit", limit, {LINE_SIZE.x, 4}}, Theme::QUIET);
    own.redLine = AddRounded(board, {"redLine", limit, LINE_SIZE}, Theme::ALERT.WithAlpha(0));
}

Image& AddSpeedGauge(Node& parent) {
    Node& gauge = parent.Add({"Speed", {-GAUGE_AT.x, GAUGE_AT.y}, {}, Anchor::TOP});
    gauge.Add<LanguageChangeListner>({"Caption", {0, 52}, {240, 44}}, "NUMBER_SPEED", Theme::TEXT_SMALL,
                                     Theme::SECOND_TEXT);
    return AddProgressBar(gauge, {"speedBar", {0, 4}, {220, 28}}, Theme::PRIZE);
}

}  // namespace

DropNodes BuildDropLayout(Node& content, const NumberHandlers& handlers, Button::Handler onTapPauseLayer,
                          NumberNodes& nodes) {
    DropNodes own;
    Node& board = content.Add({"Board", BOARD_AT, BOARD_SIZE});
    NumberLayout::AddLanes(board, SHAFT, CELL);
    AddMarks(board, own);
    NumberLayout::AddBoardLayers(board, CELL, "comboText", nodes);
    const Vec2 touchSize{content.Size().x, content.Size().y - GAUGES_BOTTOM - Theme::BANNER_HEIGHT};
    content.Add<TouchListener2048>({"TouchListener2048", BOARD_AT + SHAFT.Centre(), touchSize},
                                   handlers.touch);

    Node& header = NumberLayout::AddHeader(content, handlers, nodes);
    nodes.goodsLayer = header.Add({"goodsLayer", {}, header.Size()});
    own.speedBar = AddSpeedGauge(*nodes.goodsLayer);
    nodes.nextSection = nodes.goodsLayer->Add<NextPreview>(
        {"nextSection", GAUGE_AT, NextPreview::SIZE, Anchor::TOP}, handlers.onClickShowNext);

    own.pauseLayer = content.Add<PauseLayer>(std::move(onTapPauseLayer));
    NumberLayout::AddCoinLayer(content, nodes);
    return own;
}

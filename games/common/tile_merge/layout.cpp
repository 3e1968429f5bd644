/*
 * Builds the node tree that both scenes share, and returns handles to the parts a scene works with
 * afterwards. The header goes in first, then the board with its five layers, then the tray, and
 * last the combo label and the guide panel, so that later parts lie on top of earlier ones. Header
 * and tray both add the same inset to their distance from the screen edge, while the board stays
 * at the height the plan gives.
 */
#include "games/common/tile_merge/layout.h"

#include "shell/core/layout_utils.h"
#include "shell/ui/theme.h"
#include "shell/ui/widgets/header.h"
#include "shell/ui/widgets/slab_button.h"

namespace TileMerge {
namespace {

constexpr Vec2 SCORE_BOARD_SIZE{640, 166};
constexpr float SCORE_BOARD_TOP = Header::ROW_BOTTOM + 22;
constexpr Rgba TRAY_COLOR = Theme::WELL.WithAlpha(0.7F);
constexpr float PRAISE_Y = 150;

/// How far the scores and the tray each come in from their edge of a tall screen.
float Inset() {
    constexpr float SHARE_OF_SPARE_HEIGHT = 0.25F;
    // A quarter of the spare height: 200 units beyond the design height move the scores down by 50
    // and the tray up by 50. At exactly the design height it is 0.
    return (LayoutUtils::RealHeight() - LayoutUtils::DESIGN_HEIGHT) * SHARE_OF_SPARE_HEIGHT;
}

void AddHeader(Node& content, const LayoutPlan& plan, Layout& layout) {
    Node& header = Header::AddSection(content);
    layout.headerSection = header;
    layout.coinItem = header.Add<CoinItem>(Header::CoinItemPlace(), plan.onClickCoinItem);
    // Y grows upwards, so a distance down from the top edge is negative here, while the tray's
    // distance from the bottom edge is positive.
    layout.scoreBoard = header.Add<ScoreBoard>(
        {"ScoreBoard", {0, -SCORE_BOARD_TOP - Inset()}, SCORE_BOARD_SIZE, Anchor::TOP, Anchor::TOP},
        "textCurrent", "textBest");

    Node& buttons = Header::AddSection(header, "buttonSection");
    layout.buttonSection = buttons;
    AddIconButton(buttons, Header::ButtonPlace("OnClickOptions", 0), "pause", Theme::QUIET,
                  plan.onClickOptions);
    Node& daily = AddIconButton(buttons, Header::ButtonPlace("OnClickDailyTask", 1), "tasks", Theme::QUIET,
                                plan.onClickDailyTask);
    layout.dailyBadge = Badge(daily, "roundCorner", "dailyTaskCountText");
}

}  // namespace

Layout BuildLayout(Node& content, const LayoutPlan& plan) {
    Layout layout;
    AddHeader(content, plan, layout);

    Node& board = content.Add({"Board", {0, plan.boardY}});
    // The order of these calls is the stacking order: background lowest, scores on top.
    layout.gridBgLayer = board.Add({"gridBgLayer"});
    layout.blockLayer = board.Add({"blockLayer"});
    layout.mergeLayer = board.Add({"mergeLayer"});
    layout.effectLayer = board.Add({"effectLayer"});
    layout.scoreLayer = board.Add({"scoreLayer"});

    const Vec2 trayAt{0, Theme::BANNER_HEIGHT + plan.trayHeight + Inset()};
    content.Add<Image>({"Tray", trayAt, {plan.traySize, plan.traySize}, Anchor::BOTTOM}, Sprites::ROUND,
                       TRAY_COLOR);
    layout.toolSection = content.Add({"toolSection", trayAt, {}, Anchor::BOTTOM});
    layout.shapeLayer = content.Add({"shapeLayer", trayAt, {}, Anchor::BOTTOM});

    layout.textCombo = content.Add<ComboLabel>("textCombo", PRAISE_Y);
    layout.guidePanel = content.Add<GuidePanel>();
    return layout;
}

}  // namespace TileMerge

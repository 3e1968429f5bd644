/*
 * Builds the scene's nodes under `content`: the touch area, the common tile-merge layout, then the
 * refresh button and the coin layer. The common part has to exist before the rest, because the
 * board's layers are reordered in it and the button goes into its tool section. Handles to the
 * results go back to the caller.
 */
#include "games/merged/layout.h"

#include "games/common/views/tool_buttons.h"
#include "games/merged/rules/utils_merged.h"
#include "games/merged/views/merged_touch_listner.h"
#include "shell/ui/theme.h"
#include "shell/ui/widgets/panels.h"

namespace GameMerged {
namespace {

constexpr float BOARD_Y = 100;
constexpr float TRAY_HEIGHT = 214;
constexpr float TRAY_SIZE = 406;

constexpr float WELL_MARGIN = 12;
// Taken from the columns but used for both width and height, so it fits a board with as many rows
// as columns.
constexpr float WELL_SIDE = UtilsMerged::COLS * UtilsMerged::BLOCK_SIZE + 2 * WELL_MARGIN;
constexpr float WELL_CORNER = 44;

constexpr Vec2 REFRESH_AT{390, 20};
constexpr Vec2 REFRESH_SIZE{150, 156};
constexpr float COIN_LANDING_SCALE = 0.5F;

void ArrangeBoard(const TileMerge::Layout& layout) {
    // Trails run under the tiles, so that the one they lead to keeps its number.
    layout.mergeLayer->SendToBack();
    // Each node sent back goes behind those sent before it, so the calls run from front to back:
    // trails, grid background, well. Swapping them would let the well cover the grid.
    layout.gridBgLayer->SendToBack();
    AddRounded(*layout.gridBgLayer->Parent(), {"Well", {}, {WELL_SIDE, WELL_SIDE}}, Theme::WELL, WELL_CORNER)
        .SendToBack();
}

}  // namespace

MergedLayout BuildLayout(Node& content, const MergedHandlers& handlers) {
    content.Add<MergedTouchListner>(FullScreen("PlayArea"), handlers.player);

    MergedLayout layout;
    layout.common = TileMerge::BuildLayout(content, {.boardY = BOARD_Y,
                                                     .trayHeight = TRAY_HEIGHT,
                                                     .traySize = TRAY_SIZE,
                                                     .onClickOptions = handlers.onClickOptions,
                                                     .onClickDailyTask = handlers.onClickDailyTask});
    ArrangeBoard(layout.common);

    // The count starts empty; the controller writes it into the child "Count" once the game
    // starts.
    SlabButton& refresh =
        AddVideoOfferButton(*layout.common.toolSection, {"OnClickWatchRefresh", REFRESH_AT, REFRESH_SIZE}, "",
                            handlers.onClickWatchRefresh);
    Label& title = refresh.AddTitleBelow("TAVREL_REFRESH");
    // Moves the title 14 units further down from where `AddTitleBelow` puts it.
    title.SetPosition(title.Position() - Vec2{0, 14});
    layout.refreshBtn = refresh;

    layout.coinLayer = content.Add<CoinFlight>({"coinLayer"}, COIN_LANDING_SCALE);
    return layout;
}

}  // namespace GameMerged

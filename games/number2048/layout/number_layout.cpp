/*
 * Builds the pieces of the scene that both number games share and leaves handles to them in the
 * caller's `NumberNodes`. `AddHeader` and `AddCoinLayer` add to the content itself, while
 * `AddLanes` and `AddBoardLayers` furnish a board that the caller has already placed and sized.
 * Later nodes lie over earlier ones, so the lanes have to go in before the board's layers.
 */
#include "games/number2048/layout/number_layout.h"

#include "games/number2048/rules/number_game_config.h"
#include "shell/ui/widgets/header.h"
#include "shell/ui/widgets/panels.h"

namespace NumberLayout {

Node& AddHeader(Node& content, const NumberHandlers& handlers, NumberNodes& nodes) {
    constexpr Vec2 SCORE_SIZE{400, 138};
    Node& header = Header::AddSection(content);
    nodes.coinItem = header.Add<CoinItem>(Header::CoinItemPlace(), handlers.onClickCoinItem);
    nodes.scoreBoard =
        header.Add<ScoreBoard>({"scoreBoard", {0, -HEADER_HEIGHT}, SCORE_SIZE, Anchor::TOP, Anchor::BOTTOM},
                               "currentText", "bestText");

    Node& buttons = header.Add({"buttonSection", {}, header.Size()});
    AddIconButton(buttons, Header::ButtonPlace("OnClickOptions", 0), "pause", Theme::QUIET,
                  handlers.onClickOptions);
    SlabButton& daily = AddIconButton(buttons, Header::ButtonPlace("OnClickDailyTask", 1), "tasks",
                                      Theme::QUIET, handlers.onClickDailyTask);
    nodes.dailyBadge = Badge(daily, "roundCorner", "dailyTaskCountText");
    // Kept so that a game can add buttons of its own, from slot 2 on.
    nodes.buttonSection = buttons;
    return header;
}

void AddLanes(Node& board, Rect area, float laneWidth) {
    constexpr float LANE_CORNER = 30;
    constexpr Vec2 LANE_GAP{10, 10};
    const Vec2 rims{2 * BOARD_RIM, 2 * BOARD_RIM};
    // The corner is the lane's 30 plus the 13 units between the two edges, 8 of rim and 5 of half
    // a gap. That makes 43 and keeps both curves concentric.
    Node& well = AddRounded(board, {"Well", area.Centre(), Vec2{area.width, area.height} + rims}, Theme::WELL,
                            LANE_CORNER + BOARD_RIM + LANE_GAP.x / 2);
    for (int col = 0; col < NumberGameConfig::COL_COUNT; ++col) {
        // With lanes 186 wide and `area.x` at -465, the centres fall at -372, -186, 0, 186 and
        // 372.
        const float x = area.x + (static_cast<float>(col) + 0.5F) * laneWidth;
        AddRounded(well, {"Lane", {x, 0}, Vec2{laneWidth, area.height} - LANE_GAP},
                   Theme::CELL.WithAlpha(0.45F), LANE_CORNER);
    }
}

void AddBoardLayers(Node& board, float laneWidth, std::string comboName, NumberNodes& nodes) {
    constexpr float COMBO_Y = 200;
    nodes.tailLayer = board.Add(Placement{"tailLayer"});
    nodes.blockLayer = board.Add(Placement{"blockLayer"});
    nodes.blockCrushingLayer = board.Add(Placement{"blockCrushingLayer"});
    nodes.scoreLayer = board.Add(Placement{"scoreLayer"});
    nodes.guide = board.Add<ColumnGuide>(Vec2{laneWidth, board.Size().y});
    nodes.comboLabel = board.Add<ComboLabel>(std::move(comboName), COMBO_Y);
}

void AddCoinLayer(Node& content, NumberNodes& nodes) {
    constexpr float LANDING_SCALE = 0.5F;
    nodes.coinEffectLayer = content.Add<CoinFlight>({"coinEffectLayer"}, LANDING_SCALE);
}

}  // namespace NumberLayout

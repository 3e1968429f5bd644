/*
 * Computes where the parts of the scene go and creates them. Heights are worked out from the
 * bottom of the screen upward, each from the one before: tray, board, then the score in the room
 * left below the header. Touches and button presses go to the controller, which the buttons hold
 * by reference, so it must outlive them.
 */
#include "games/block1010/layout.h"

#include <utility>

#include "games/block1010/controller/game1010_controller.h"
#include "games/block1010/rules/utils1010.h"
#include "games/block1010/views/shape_touch_listner.h"
#include "shell/core/layout_utils.h"
#include "shell/ui/widgets/header.h"
#include "shell/ui/widgets/panels.h"
#include "shell/ui/widgets/slab_button.h"

namespace {

// The extra 12 makes a rim of 6 on each side of the cells.
constexpr float BOARD_SIDE = Utils1010::BLOCK_SIZE * Utils1010::COLS + 12;
/// Above and below the tray; on a tall screen each gap also takes a share of the spare height.
constexpr float TRAY_GAP = 14;
constexpr float SPARE_SHARE = 0.2F;
constexpr Vec2 SCORE_SIZE{700, 180};
constexpr float COMBO_HEIGHT = 150;
constexpr Vec2 HAMMER_GRIP{0.5F, 0.1F};

// Makes two nodes: an outer one called `name` at the header slot, and inside it the icon button,
// named after its handler. The inner one is returned, so whatever is added to the result hangs on
// the button.
Node& AddHeaderButton(Node& row, std::string name, int slot, std::string handler, const std::string& icon,
                      Button::Handler onClick) {
    Node& place = row.Add(Header::ButtonPlace(std::move(name), slot));
    return AddIconButton(place, {std::move(handler)}, icon, Theme::QUIET, std::move(onClick));
}

}  // namespace

Layout1010::Layout1010(Node& content, Game1010Controller& controller) {
    const float height = LayoutUtils::RealHeight();
    // On a screen 200 units taller than the design, each gap is 14 + 200 * 0.2 = 54. The two gaps
    // take up 80 of the spare units and the other 120 end up above the board.
    const float gap = TRAY_GAP + (height - LayoutUtils::DESIGN_HEIGHT) * SPARE_SHARE;
    // Heights count upward from the middle of the screen, so `-height / 2` is its bottom edge.
    const float trayY = -height / 2 + Theme::BANNER_HEIGHT + gap + Utils1010::SHAPE_SIZE / 2;
    const float boardY = trayY + Utils1010::SHAPE_SIZE / 2 + gap + BOARD_SIDE / 2;
    // Halfway between the board's top edge and the header's lower edge: with those at 300 and 700,
    // the score stands at 500.
    const float scoreY = (boardY + BOARD_SIDE / 2 + height / 2 - Header::ROW_BOTTOM) / 2;

    content.Add<ShapeTouchListner>(FullScreen("ShapeTouchListner"), controller);
    AddHeader(content, controller);
    scoreBoard = content.Add<ScoreBoard>({"scoreBoard", {0, scoreY}, SCORE_SIZE}, "textCurrent", "textBest");
    AddBoard(content, {0, boardY});
    shapeLayer = content.Add({"shapeLayer", {0, trayY}});
    textCombo = content.Add<ComboLabel>("textCombo", COMBO_HEIGHT);
    hammerTrans = content.Add<Image>({.name = "hammerTrans", .pivot = HAMMER_GRIP}, Sprites::Art("hammer"));
    // Scaled to nothing, the hammer is in the scene but cannot be seen yet.
    hammerTrans->SetScale(0);
    guidePanel = content.Add<GuidePanel>();
}

void Layout1010::AddHeader(Node& content, Game1010Controller& controller) {
    Node& header = Header::AddSection(content);
    coinItem = header.Add<CoinItem>(Header::CoinItemPlace(), [&controller] { controller.OnClickCoinItem(); });
    // Both buttons share this parent, apart from the coin item, so one handle reaches them
    // together.
    buttonSection = header.Add({"buttonSection", {}, header.Size()});
    AddHeaderButton(*buttonSection, "pauseBtn", 0, "OnClickOptions", "pause",
                    [&controller] { controller.OnClickOptions(); });
    Node& quests = AddHeaderButton(*buttonSection, "questBtn", 1, "OnClickQuest", "trophy",
                                   [&controller] { controller.OnClickQuest(); });
    questBadge = Badge(quests, "Corner", "Count");
}

void Layout1010::AddBoard(Node& content, Vec2 centre) {
    Node& board = AddRounded(content, {"Board", centre, {BOARD_SIDE, BOARD_SIDE}}, Theme::WELL, 26);
    gridBgLayer = board.Add({"gridBgLayer"});
    blockLayer = board.Add({"blockLayer"});
    effectLayer = board.Add({"effectLayer"});
}

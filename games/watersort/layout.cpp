/*
 * Builds the node tree of the game screen and keeps handles to the nodes that change during play.
 * The constructor adds the parts from back to front: backgrounds, header, tools, guide, bottles,
 * messages and the layer for a finished level, so moving a call changes what covers what. Button
 * taps go to the controller. Along the way, labels and icons that lie on the bare background are
 * gathered in `inked`, so that they can be recoloured together.
 */
#include "games/watersort/layout.h"

#include <algorithm>

#include "games/watersort/controller/game_water_controller.h"
#include "games/watersort/rules/utils_water.h"
#include "shell/core/language_change_listner.h"
#include "shell/ui/widgets/effects.h"
#include "shell/ui/widgets/header.h"
#include "shell/ui/widgets/slab_button.h"

namespace GameWaterSort {
namespace {

constexpr int DAY_BACKGROUND = 1;
constexpr int NIGHT_BACKGROUND = 2;
/// A stretched sprite's edge is soft, so it has to lie off the screen.
constexpr float BACKGROUND_BLEED = 12;

constexpr float LEVEL_LABEL_Y = -245;
constexpr Vec2 TOOL_SIZE{136, 136};
constexpr float TOOL_PITCH = 210;
// Measured up from the lower edge of the screen. A tool's note is centred 68 + 36 = 104 below the
// tool's centre and is 48 high, so it ends 128 below and stays 14 above BANNER_HEIGHT.
constexpr float TOOLS_Y = Theme::BANNER_HEIGHT + 142;
/// Where a tool's price or stock stands, as its title would.
constexpr Vec2 TOOL_NOTE_AT{0, -TOOL_SIZE.y / 2 - 36};
constexpr Vec2 TOOL_NOTE_SIZE{180, 48};

// The handler keeps a reference to the controller, not a copy, so the controller has to outlive
// the buttons that are bound here.
Button::Handler Bind(GameWaterController& controller, void (GameWaterController::*handler)()) {
    return [&controller, handler] { (controller.*handler)(); };
}

/// Covers the screen without being distorted, standing on its lower edge.
Image& AddBackground(Node& content, std::string name, int bid) {
    auto& image =
        content.Add<Image>({std::move(name), {0, -BACKGROUND_BLEED}, {}, Anchor::BOTTOM, Anchor::BOTTOM},
                           WaterThemeConfig::BackgroundSprite(bid));
    // The bleed counts twice in each direction, once for either edge.
    const Vec2 cover = content.Size() + Vec2{BACKGROUND_BLEED, BACKGROUND_BLEED} * 2;
    // The larger ratio covers both directions and keeps the proportions. For a content of 1080 x
    // 2400 the cover is 1104 x 2424; a sprite of 1000 x 2000 has the ratios 1.104 and 1.212, and
    // so grows to 1212 x 2424. The surplus width goes over the sides.
    image.SetSize(image.Size() * std::max(cover.x / image.Size().x, cover.y / image.Size().y));
    return image;
}

}  // namespace

WaterLayout::WaterLayout(Node& content, GameWaterController& controller) {
    // The night background lies under the day one and needs no handle, since hiding dayBackground
    // is enough to reveal it.
    AddBackground(content, "nightBackground", NIGHT_BACKGROUND);
    dayBackground = AddBackground(content, "dayBackground", DAY_BACKGROUND);
    AddHeader(content, controller);
    AddTools(content, controller);
    guidePanel = content.Add<WaterGuide>();
    bottleLayer = content.Add({"bottleLayer"});
    fadingLayer = content.Add({"fadingLayer"});

    levelStartLabel = content.Add<Label>({"levelStartLabel", {}, {960, 420}}, "", Theme::TEXT_HUGE);
    loadErrorLabel = content.Add<LanguageChangeListner>({"loadErrorLabel", {}, {860, 300}},
                                                        "WATER_LOAD_ERROR", Theme::TEXT_LARGE);
    loadErrorLabel->SetWrapping(true);
    loadErrorLabel->SetActive(false);
    inked.insert(inked.end(), {levelStartLabel, loadErrorLabel});

    // Only onNext needs the controller object; the other two are static functions and are passed
    // as they are.
    levelDoneLayer = content.Add<LevelDoneLayer>(LevelDoneLayer::Handlers{
        .onNext = Bind(controller, &GameWaterController::OnClickNextLevel),
        .onHome = GameWaterController::OnClickHome,
        .onShare = GameWaterController::OnClickShare,
    });
}

void WaterLayout::AddHeader(Node& content, GameWaterController& controller) {
    using Game = GameWaterController;
    Node& header = Header::AddSection(content);
    headerSection = header;
    coinItem = header.Add<CoinItem>(Header::CoinItemPlace(), Bind(controller, &Game::OnClickCoinItem));
    AddIconButton(header, Header::ButtonPlace("OnClickOptions", 0), "pause", Theme::TOOL,
                  Bind(controller, &Game::OnClickOptions));
    AddIconButton(header, Header::ButtonPlace("OnClickRestart", 1), "restart", Theme::TOOL,
                  Bind(controller, &Game::OnClickRestart));
    auto& dayNight = header.Add<SlabButton>(Header::ButtonPlace("OnSwithDayNightMode", 2), Theme::TOOL,
                                            Bind(controller, &Game::OnSwithDayNightMode));
    // Neither icon is hidden here; which one shows is left to the code that uses dayNightBtn.
    dayNight.AddIcon("sun", "IconDay");
    dayNight.AddIcon("moon", "IconNight");
    dayNightBtn = dayNight;
    AddIconButton(header, Header::ButtonPlace("OnClickDailyTask", 3), "tasks", Theme::TOOL,
                  Bind(controller, &Game::OnClickDailyTask));

    levelLabel =
        header.Add<Label>({"levelLabel", {0, LEVEL_LABEL_Y}, {400, 90}, Anchor::TOP}, "", Theme::TEXT_TITLE);
    inked.emplace_back(levelLabel);
    bonusIcon = header.Add({"bonusIcon", {0, LEVEL_LABEL_Y}, {}, Anchor::TOP});
    // The label is 400 wide and so reaches 200 to either side; a star of 76 centred at 240 begins
    // at 202, just clear of it.
    for (const float x : {-240.0F, 240.0F}) {
        bonusIcon->Add<Image>({"Star", {x, 0}, {76, 76}}, Sprites::Art("star"));
    }
}

void WaterLayout::AddTools(Node& content, GameWaterController& controller) {
    using Game = GameWaterController;
    bottomSection = content.Add({"bottomSection", {0, TOOLS_Y}, {}, Anchor::BOTTOM});
    // Slots count from the centre of the row: -2 to 2 puts the tools at -420 to 420, with 210 -
    // 136 = 74 between neighbours. The lambda adds to bottomSection, which therefore has to be set
    // first.
    const auto addTool = [&](std::string name, float slot, const std::string& icon,
                             void (Game::*handler)()) -> SlabButton& {
        return AddIconButton(*bottomSection, {std::move(name), {slot * TOOL_PITCH, 0}, TOOL_SIZE}, icon,
                             Theme::TOOL, Bind(controller, handler));
    };

    // The local references keep the type SlabButton, which AddTitleBelow is called on further
    // down; solutionBtn and skipBtn are handles to plain nodes.
    auto& solution = addTool("OnClickSolution", -2, "bulb", &Game::OnClickSolution);
    auto& themes = addTool("OnClickThemes", -1, "palette", &Game::OnClickThemes);
    undoBtn = addTool("OnClickUndo", 0, "undo", &Game::OnClickUndo);
    addBottleBtn = addTool("OnClickAddBottle", 1, "add_bottle", &Game::OnClickAddBottle);
    auto& skip = addTool("OnClickSkip", 2, "skip", &Game::OnClickSkip);
    solutionBtn = solution;
    skipBtn = skip;

    auto& price = undoBtn->Add<Label>({"Price", TOOL_NOTE_AT, TOOL_NOTE_SIZE},
                                      std::to_string(UtilsWater::UNDO_PRICE), Theme::TEXT_SMALL);
    price.SetIcon(Sprites::COIN);
    // The sparkles start switched off and stay out of `inked`, as they have a colour of their own.
    undoBtn->Add<Particles>({"AddEffect"}, Effects::Sparkles(Theme::COIN, TOOL_SIZE.x)).SetActive(false);
    // The icon and the amount share one centre inside this node, and the amount starts empty, so
    // at first only the icon is seen.
    Node& stock = addBottleBtn->Add({"AdSec", TOOL_NOTE_AT});

    inked.insert(inked.end(), {price, solution.AddTitleBelow("WATER_SOLUTION"),
                               themes.AddTitleBelow("WATER_THEMES"), skip.AddTitleBelow("WATER_SKIP"),
                               stock.Add<Image>({"AdIcon", {}, {56, 56}}, Sprites::Icon("video")),
                               stock.Add<Label>({"AmountText", {}, TOOL_NOTE_SIZE}, "", Theme::TEXT_SMALL)});
}

}  // namespace GameWaterSort

/*
 * Builds the hub's node tree: a header with coins and sound, the title, a grid of two by two game
 * cards, and a row of menu buttons above the banner. `BuildHubLayout` works out how much height is
 * to spare and creates the containers, which `AddCards` and `AddMenu` fill. Along the way they
 * store handles in the `HubLayout`, through which `GameIndex` later changes texts and badges.
 * Several click handlers hold a reference to the hub, so it must outlive the buttons.
 */
#include "shell/scenes/hub_layout.h"

#include <algorithm>

#include "shell/core/language_change_listner.h"
#include "shell/core/layout_utils.h"
#include "shell/scenes/game_index.h"
#include "shell/scenes/hub_pictures.h"
#include "shell/ui/widgets/header.h"
#include "shell/ui/widgets/panels.h"

namespace {

constexpr float CARD_WIDTH = 472;
constexpr float CARD_GAP = 40;
/// The lower part of a card, which holds the game's name and record.
constexpr float CARD_FOOT = 185;

// Filled by position in `AddCards`, so a change in the order of the fields must be made there too.
struct Card {
    const char* handlerName;
    const char* titleKey;
    std::uint32_t rgb;
    /// Which quarter of the container it takes.
    Vec2 side;
    // Receives the window inside the card, not the card itself, so the picture is placed around
    // the window's centre.
    void (*addPicture)(Node&);
    Button::Handler onClick;
};

SlabButton& AddCard(Node& container, const Card& card) {
    // Two rows and one gap fill the container: a height of 1090 gives cards of (1090 - 40) / 2 =
    // 525.
    const Vec2 size{CARD_WIDTH, (container.Size().y - CARD_GAP) / 2};
    const Rgba color = Rgba::FromHex(card.rgb);
    // `side` holds -1 or 1 on each axis, with y pointing up. For a card of 472 by 525 the centre
    // lies 256 across and 282.5 up or down, which leaves exactly `CARD_GAP` between neighbours.
    auto& button = container.Add<SlabButton>(
        {card.handlerName, card.side * (size + Vec2{CARD_GAP, CARD_GAP}) / 2, size}, color, card.onClick);
    button.SetDip(0.97F);
    // Leaves a margin of 28 at the top and sides, and `CARD_FOOT` below. A card of 472 by 525 gets
    // a window of 416 by 312, enough for a picture of about 360 by 280.
    const Vec2 windowSize{size.x - 56, size.y - CARD_FOOT - 28};
    card.addPicture(AddRounded(button, {"Window", {0, -28 - windowSize.y / 2}, windowSize, Anchor::TOP},
                               Theme::WELL.WithAlpha(0.42F)));
    button.Add<LanguageChangeListner>({"Title", {0, 130}, {size.x - 50, 0}, Anchor::BOTTOM}, card.titleKey,
                                      Theme::TEXT_LARGE);
    return button;
}

// The record's line is 64 above the card's lower edge, under the title at 130. Its text stays
// empty until `GameIndex::ShowRecords` sets it.
Label& AddRecord(Node& card, std::string name, float x, float width) {
    return card.Add<Label>({std::move(name), {x, 64}, {width, 40}, Anchor::BOTTOM}, "", Theme::TEXT_BODY);
}

Label& AddBestScore(Node& card, std::string name, float x = 0, float width = 400) {
    Label& label = AddRecord(card, std::move(name), x, width);
    label.SetIcon(Sprites::Art("trophy"));
    return label;
}

void AddCards(HubLayout& layout) {
    Node& container = *layout.gameBtnContainer;

    // The order in which the cards are added is the order in which `ShowButtonHighlight` lets them
    // shine: upper left, upper right, lower left, lower right.
    Node& zanth = AddCard(
        container,
        {"OnPlayZanth", "GAME_ZANTH", 0x6C5CE7, {-1, 1}, HubPictures::AddZanth, GameIndex::OnPlayZanth});
    // Level and best score share one line here: the level spans -190 to -20 and the score -15 to
    // 195, so widening either makes them overlap.
    layout.levelZanth = AddRecord(zanth, "levelZanth", -105, 170);
    layout.bestScoreZanth = AddBestScore(zanth, "bestScoreZanth", 90, 210);

    Node& blocks = AddCard(
        container,
        {"OnPlay1010", "GAME_1010", 0x1E8FCB, {1, 1}, HubPictures::AddBlockPuzzle, GameIndex::OnPlay1010});
    layout.bestScore1010 = AddBestScore(blocks, "bestScore1010");
    layout.collectionBadge = Badge(blocks, "RoundCorner", "CollectionCount");

    Node& shoot = AddCard(container, {"OnPlayShoot2048",
                                      "GAME_SHOOT_2048",
                                      0xE0762E,
                                      {-1, -1},
                                      HubPictures::AddShoot2048,
                                      GameIndex::OnPlayShoot2048});
    layout.bestScoreTextShoot2048 = AddBestScore(shoot, "bestScoreTextShoot2048");

    Node& water = AddCard(container, {"OnPlayWaterSort",
                                      "GAME_WATER_SORT",
                                      0x2FA876,
                                      {1, -1},
                                      HubPictures::AddWaterSort,
                                      GameIndex::OnPlayWaterSort});
    layout.levelWaterSort = AddRecord(water, "levelWaterSort", 0, 400);
}

void AddMenu(Node& row, GameIndex& hub, HubLayout& layout) {
    const auto add = [&row](std::string name, const char* icon, const char* titleKey,
                            Button::Handler onClick) -> Node& {
        constexpr float PITCH = 204;
        // Read before the button is added, the child count runs from 0 to 4 and gives -408, -204,
        // 0, 204 and 408, a centred row. Another number of buttons needs another middle than 2.
        const Vec2 at{PITCH * static_cast<float>(row.ChildCount() - 2), 0};
        SlabButton& button =
            AddIconButton(row, {std::move(name), at, {130, 130}}, icon, Theme::QUIET, std::move(onClick));
        button.AddTitleBelow(titleKey);
        return button;
    };
    Node& daily = add("OnClickDaily", "tasks", "HUB_DAILY", [&hub] { hub.OnClickDaily(); });
    // The badge hangs on the button; as a child of the row it would be counted as well and push
    // the next button one place on.
    layout.dailyBadge = Badge(daily, "roundCorner", "questDoneText");
    add("OnClickRank", "rank", "HUB_RANK", GameIndex::OnClickRank);
    add("OnClickStatsShoot", "chart", "HUB_STATS_SHOOT", [&hub] { hub.OnClickStatsShoot(); });
    add("OnClickStatsDrop", "chart", "HUB_STATS_DROP", [&hub] { hub.OnClickStatsDrop(); });
    add("OnClickVote", "star", "HUB_RATE", [&hub] { hub.OnClickVote(); });
}

}  // namespace

HubLayout BuildHubLayout(Node& screen, GameIndex& hub) {
    // A taller screen gives some of its height to the cards, and the rest to the air around them.
    const float spare = std::max(0.0F, screen.Size().y - LayoutUtils::DESIGN_HEIGHT);
    // With 300 units to spare the cards get 120 more, 1210 in all. The share stops growing at 200,
    // reached with 500 to spare. A screen shorter than the design has 0 to spare and keeps 1090.
    const float cardsHeight = 1090 + std::min(spare * 0.4F, 200.0F);
    HubLayout layout;

    Node& header = Header::AddSection(screen);
    layout.coinItem = header.Add<CoinItem>(Header::CoinItemPlace(), [&hub] { hub.OnClickCoinItem(); });
    layout.soundBtn = header.Add<SoundButton>(Header::ButtonPlace("OnClickSound", 0), Theme::QUIET,
                                              [&hub] { hub.OnClickSound(); });

    screen
        .Add<LanguageChangeListner>({"Title", {0, -275 - spare * 0.18F}, {}, Anchor::TOP}, "APP_NAME",
                                    Theme::TEXT_HUGE)
        .SetShadow(Theme::TEXT_SHADOW);
    layout.gameBtnContainer =
        screen.Add({"gameBtnContainer", {0, 20}, {2 * CARD_WIDTH + CARD_GAP, cardsHeight}});
    AddCards(layout);
    // Counted up from the banner's height, so the row moves with it. Of 300 spare units, 42 go
    // below the menu.
    AddMenu(screen.Add({"Menu", {0, Theme::BANNER_HEIGHT + 180 + spare * 0.14F}, {}, Anchor::BOTTOM}), hub,
            layout);
    return layout;
}

/*
 * Builds the won-level layer once, hidden, and replays its entrance on each Show. The constructor
 * names the parts, and Show finds them again by those names, so a name changed in one place has to
 * change in the other. The buttons pass straight to the handlers given at construction. Show
 * brings the header in at once, restarts the confetti, and lets the buttons follow later.
 */
#include "games/watersort/views/level_done_layer.h"

#include "engine/motion/tweens.h"
#include "shell/core/language_change_listner.h"
#include "shell/ui/widgets/effects.h"
#include "shell/ui/widgets/panels.h"
#include "shell/ui/widgets/slab_button.h"

namespace GameWaterSort {
namespace {

constexpr Vec2 HEADER_FROM{0, 1200};
constexpr Vec2 HEADER_AT{0, 700};
constexpr Vec2 HEADER_SIZE{780, 170};
constexpr float HEADER_SECONDS = 0.5F;
constexpr float BUTTONS_DELAY = 1;
constexpr float BUTTONS_SECONDS = 0.5F;

void AddConfetti(Node& layer, std::string name, float x, float directionDegrees) {
    ParticleStyle style = Effects::Confetti();
    style.directionDegrees = directionDegrees;
    style.spreadDegrees = 70;
    style.speed = 2600;
    layer.Add<Particles>({std::move(name), {x, -100}}, std::move(style));
}

}  // namespace

LevelDoneLayer::LevelDoneLayer(const Handlers& handlers) : Blocker(FullScreen("levelDoneLayer")) {
    auto& header = Add<Slab>({"Header", HEADER_AT, HEADER_SIZE}, Theme::PRIZE, 52.0F);
    header.Add<LanguageChangeListner>({"Title", {0, SlabLip(HEADER_SIZE.y) / 2}, HEADER_SIZE - Vec2{80, 40}},
                                      "WATER_LEVEL_DONE", Theme::TEXT_TITLE * 1.2F);

    auto& gems = AddRounded(*this, {"GemSection", {0, -420}, {380, 140}}, Theme::PANEL, 70);
    gems.Add<Label>({"AmountText", {}, {320, 120}}, "", Theme::TEXT_TITLE * 1.2F).SetIcon(Sprites::COIN);

    Node& buttons = Add({"BtnSection", {0, -640}});
    // Both sides take the wide button's height, so the icon buttons are square and line up with
    // it.
    constexpr Vec2 SIDE_BUTTON{Theme::WIDE_BUTTON.y, Theme::WIDE_BUTTON.y};
    auto& next =
        buttons.Add<SlabButton>({"OnClickNextLevel", {}, Theme::WIDE_BUTTON}, Theme::GO, handlers.onNext);
    next.AddIcon("play");
    next.AddCaption("WATER_NEXT_LEVEL");
    AddIconButton(buttons, {"OnClickHome", {-400, 0}, SIDE_BUTTON}, "home", Theme::TOOL, handlers.onHome);
    AddIconButton(buttons, {"OnClickShare", {400, 0}, SIDE_BUTTON}, "share", Theme::TOOL, handlers.onShare);

    // The directions lie 22 degrees on either side of 90, so the two bursts mirror each other.
    AddConfetti(*this, "Effect1", -480, 68);
    AddConfetti(*this, "Effect2", 480, 112);
    SetActive(false);
}

void LevelDoneLayer::Show(int reward) {
    SetActive(true);
    Node& header = Get("Header");
    // The header goes back to its starting point each time, as the last Show left it at HEADER_AT.
    header.SetPosition(HEADER_FROM);
    Tweens::Move(header, HEADER_AT, HEADER_SECONDS).Eased(Ease::OUT_BACK).Play();

    Get<Label>("GemSection/AmountText").SetText("+" + std::to_string(reward));
    Get<Particles>("Effect1").Restart();
    Get<Particles>("Effect2").Restart();

    Node& buttons = Get("BtnSection");
    // The buttons stay invisible for 1 second, by which time the header has landed after 0.5, and
    // are fully visible at 1.5.
    buttons.SetOpacity(0);
    Tweens::Fade(buttons, 1, BUTTONS_SECONDS).Delayed(BUTTONS_DELAY).Play();
}

}  // namespace GameWaterSort

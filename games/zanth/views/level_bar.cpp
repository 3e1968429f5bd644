/*
 * Shows experience as a bar between the current level and the next. `Show` sets numbers and bar at
 * once, `ShowGain` moves only the bar, and `ShowLevelUp` animates the change of level. The bar's
 * length comes from one helper, so the three agree on what a full bar means.
 */
#include "games/zanth/views/level_bar.h"

#include "engine/motion/tweens.h"
#include "shell/ui/theme.h"
#include "shell/ui/widgets/effects.h"
#include "shell/ui/widgets/panels.h"

namespace GameZanth {
namespace {

constexpr Vec2 NUMBER_BOX{120, 56};
constexpr float NUMBER_GAP = 24;

constexpr float GAIN_SECONDS = 0.5F;
constexpr float FILL_UP_SECONDS = 0.3F;
constexpr float NUMBER_FADE_SECONDS = 0.3F;
constexpr float CARRY_SECONDS = 0.2F;

// With 30 experience at level 1, where level 2 needs 75, the bar is 0.4 full. The divisor is never
// 0, since the need is always above 0.
float FillFor(Experience experience) {
    return static_cast<float>(experience.exp) / static_cast<float>(ExpNeedFor(experience.level + 1));
}

}  // namespace

LevelBar::LevelBar(const Placement& placement) : Node(placement) {
    levelExpProgressBar = AddProgressBar(*this, {"levelExpProgressBar", {}, placement.size});
    textCurrentLevel =
        Add<Label>({"textCurrentLevel", {-NUMBER_GAP, 0}, NUMBER_BOX, Anchor::LEFT, Anchor::RIGHT}, "",
                   Theme::TEXT_BODY, WHITE, TextAlign::RIGHT);
    textNextLevel = Add<Label>({"textNextLevel", {NUMBER_GAP, 0}, NUMBER_BOX, Anchor::RIGHT, Anchor::LEFT},
                               "", Theme::TEXT_BODY, Theme::SECOND_TEXT, TextAlign::LEFT);
}

void LevelBar::Show(Experience experience) {
    ShowNumbers(experience.level);
    levelExpProgressBar->SetFill(FillFor(experience));
}

// The numbers stay as they are, so a change of level has to go through `ShowLevelUp`.
void LevelBar::ShowGain(Experience experience) {
    Tweens::Fill(*levelExpProgressBar, FillFor(experience), GAIN_SECONDS).Play();
}

// `experience` is the state after the rise, with the spent part already taken off. The bar fills
// once even when several levels were gained.
void LevelBar::ShowLevelUp(Experience experience) {
    Tweens::Fill(*levelExpProgressBar, 1, FILL_UP_SECONDS)
        .AppendCallback([this, experience] {
            ShowNumbers(experience.level);
            Effects::FadeIn(*textCurrentLevel, NUMBER_FADE_SECONDS);
            Effects::FadeIn(*textNextLevel, NUMBER_FADE_SECONDS);
        })
        .Append(Tweens::Fill(*levelExpProgressBar, FillFor(experience), CARRY_SECONDS))
        .Play();
}

void LevelBar::ShowNumbers(int level) {
    textCurrentLevel->SetNumber(level);
    textNextLevel->SetNumber(level + 1);
}

}  // namespace GameZanth

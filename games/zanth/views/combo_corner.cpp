/*
 * Shows the combo count as a label that slides in, shakes, waits and fades, with each new count
 * restarting the whole run.
 */
#include "games/zanth/views/combo_corner.h"

#include <fmt/format.h>

#include "engine/motion/tweens.h"
#include "shell/ui/theme.h"

namespace GameZanth {
namespace {

constexpr Vec2 OUTSIDE{-690, 513};
constexpr Vec2 INSIDE{-390, 513};
constexpr Vec2 BOX{260, 0};

constexpr float SLIDE_SECONDS = 0.1F;
constexpr float HOLD_SECONDS = 0.6F;
constexpr float FADE_SECONDS = 0.4F;

}  // namespace

ComboCorner::ComboCorner() : Label({"textComboCorner", OUTSIDE, BOX}, "", Theme::TEXT_BODY) {
    SetShadow(Theme::TEXT_SHADOW);
}

void ComboCorner::ShowComboCorner(int combo) {
    // Without this, a run still under way would go on moving and fading the label after the resets
    // below.
    Tweens::Kill(*this);
    SetText(fmt::format("Combo ×<size=70>{}</size>", combo));
    // The last run ended at opacity 0, or was cut off partway.
    SetOpacity(1);
    SetPosition(OUTSIDE);
    // The run lasts 0.1 + 0.3 + 0.6 + 0.4 = 1.4 seconds. Its id is what lets the next call kill
    // it.
    Tweens::Move(*this, INSIDE, SLIDE_SECONDS)
        .Append(Tweens::ShakePosition(*this, /*seconds=*/0.3F, /*strength=*/20, /*vibrato=*/10,
                                      /*randomnessDegrees=*/90))
        .AppendInterval(HOLD_SECONDS)
        .Append(Tweens::Fade(*this, 0, FADE_SECONDS))
        .Id(*this)
        .Play();
}

}  // namespace GameZanth

#include "games/watersort/views/water_guide.h"

#include "engine/motion/tweens.h"
#include "games/common/views/hand_cursor.h"
#include "games/watersort/rules/pour_rules.h"
#include "games/watersort/views/day_night.h"
#include "shell/ui/widgets/panels.h"

namespace GameWaterSort {
namespace {

constexpr Vec2 DESCRIPTION_AT{0, 660};
/// Dark enough for the bright green words, and light enough for the black ones.
constexpr Rgba PLATE_BY_DAY = Rgba::FromHex(0x5A7FD6);

/// From the middle of the bottle to the middle of the hand.
constexpr Vec2 CURSOR_OFFSET{0, -370};
constexpr Vec2 CURSOR_RISE{0, 50};
constexpr float CURSOR_SECONDS = 0.5F;

}  // namespace

WaterGuide::WaterGuide()
    : Node({"guidePanel"}),
      guideTitle(Add<Label>({"guideTitle", {0, 820}, {960, 100}}, "", Theme::TEXT_TITLE)),
      plate(AddRounded(*this, {"Plate", DESCRIPTION_AT, {920, 160}}, PLATE_BY_DAY)),
      guideDesc(Add<Label>({"guideDesc", DESCRIPTION_AT, {860, 140}}, "", Theme::TEXT_BODY)),
      guideCursor(AddHandCursor(*this, "guideCursor")) {
    guideCursor->SetPivot({guideCursor->Pivot().x, Anchor::CENTRE.y});
    SetActive(false);
}

void WaterGuide::ShowFor(int level) {
    HideCursor();
    SetActive(!GuideSteps(level).empty());
    if (!IsActive()) {
        guideDesc->SetText("");
    } else if (level == 1) {
        guideTitle->SetText("Let's play Water Sort");
        guideDesc->SetText("Touch bottle to pour water.");
    } else {
        guideTitle->SetText("Level " + std::to_string(level));
        guideDesc->SetText(
            "Only <color=#00ff00><b>SAME COLOR</b></color> Water\ncan be poured on top of each other.");
    }
    // The last guide level has just shown its number on the banner.
    guideTitle->SetActive(!GuideSteps(level + 1).empty());
}

void WaterGuide::PointAt(const Node& bottle) {
    Tweens::KillOwnedBy(*guideCursor);
    guideCursor->SetColor(WHITE);
    guideCursor->SetWorldPosition(bottle.WorldPosition() + CURSOR_OFFSET);
    const Vec2 rest = guideCursor->Position();
    Tweens::Move(*guideCursor, rest + CURSOR_RISE, CURSOR_SECONDS)
        .Append(Tweens::Move(*guideCursor, rest, CURSOR_SECONDS))
        .Loop()
        .Play();
}

void WaterGuide::HideCursor() {
    Tweens::KillOwnedBy(*guideCursor);
    guideCursor->SetColor(TRANSPARENT_WHITE);
}

void WaterGuide::UpdateDayNightMode(bool animation) {
    TintForMode(*guideTitle, BLACK, WHITE, animation);
    TintForMode(*guideDesc, BLACK, WHITE, animation);
    TintForMode(*plate, PLATE_BY_DAY, Theme::QUIET, animation);
}

}  // namespace GameWaterSort

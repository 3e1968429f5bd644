/*
 * Runs the guide panel of the early levels: its texts, and a hand that bobs over a bottle. The
 * panel starts hidden, and ShowFor decides for each level whether it appears and with which words.
 * ShowFor also hides the hand, so PointAt has to come after it. The hand's bobbing is an endless
 * tween, which PointAt and HideCursor both stop before they do anything else.
 */
#include "games/watersort/views/water_guide.h"

#include "engine/motion/tweens.h"
#include "games/common/views/hand_cursor.h"
#include "games/watersort/rules/pour_rules.h"
#include "games/watersort/views/day_night.h"
#include "shell/ui/widgets/panels.h"

namespace GameWaterSort {
namespace {

constexpr Vec2 DESCRIPTION_AT{0, 660};
/// The rule's bright green words need a dark ground of their own, to be read by day.
constexpr Vec2 MARKER_AT{-16.5F, 27};
constexpr Vec2 MARKER_SIZE{288, 50};
constexpr float MARKER_CORNER = 10;

/// From the middle of the bottle to the middle of the hand.
constexpr Vec2 CURSOR_OFFSET{0, -370};
constexpr Vec2 CURSOR_RISE{0, 50};
constexpr float CURSOR_SECONDS = 0.5F;

}  // namespace

WaterGuide::WaterGuide()
    : Node({"guidePanel"}),
      guideTitle(Add<Label>({"guideTitle", {0, 820}, {960, 100}}, "", Theme::TEXT_TITLE)),
      plate(Add<Slab>({"Plate", DESCRIPTION_AT - Vec2{0, 6}, {920, 180}}, WHITE)),
      marker(AddRounded(*this, {"Marker", DESCRIPTION_AT + MARKER_AT, MARKER_SIZE}, Theme::PANEL,
                        MARKER_CORNER)),
      guideDesc(Add<Label>({"guideDesc", DESCRIPTION_AT, {860, 140}}, "", Theme::TEXT_BODY)),
      guideCursor(AddHandCursor(*this, "guideCursor")) {
    // PointAt places the hand by its pivot, and its offset is measured to the middle of the hand's
    // height.
    guideCursor->SetPivot({guideCursor->Pivot().x, Anchor::CENTRE.y});
    SetActive(false);
}

void WaterGuide::ShowFor(int level) {
    HideCursor();
    SetActive(!GuideSteps(level).empty());
    // The text of level 1 has no green words, so it needs no dark ground.
    marker->SetActive(level > 1);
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
    // An older loop would go on pulling the hand back to the bottle it was started for.
    Tweens::KillOwnedBy(*guideCursor);
    guideCursor->SetColor(WHITE);
    guideCursor->SetWorldPosition(bottle.WorldPosition() + CURSOR_OFFSET);
    // Read after the move, as the tween works in local positions. Each cycle rises 50 units and
    // returns in one second, ending where it began, so the loop does not jump.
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
    // The marker is left out, as the green words keep the same ground in both modes.
    TintForMode(*guideTitle, BLACK, WHITE, animation);
    TintForMode(*guideDesc, BLACK, WHITE, animation);
    TintForMode(*plate, WHITE, Theme::QUIET, animation);
}

}  // namespace GameWaterSort

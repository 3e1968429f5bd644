/*
 * Shows a text box and, independently of it, a looping cursor that acts out a drag. Both lie under
 * the panel, which ShowText activates, so the cursor needs that call too. The cursor carries a
 * ghost layer and a hand, and each also slides within it to its own end point. ShowDrag hands the
 * emptied ghost layer to the caller to fill.
 */
#include "games/common/views/guide_panel.h"

#include "engine/motion/tweens.h"
#include "games/common/views/hand_cursor.h"
#include "shell/ui/widgets/panels.h"

namespace {

constexpr float GHOST_OPACITY = 0.6F;
constexpr float DRAG_SECONDS = 1.5F;

}  // namespace

GuidePanel::GuidePanel() : Node({"guidePanel"}) {
    guideTextBg = Add<Slab>({"guideTextBg", {}, {880, 210}}, Theme::QUIET, 48.0F);
    guideTitle =
        guideTextBg->Add<Label>({"guideTitle", {0, 52}, {800, 64}}, "", Theme::TEXT_TITLE, Theme::COIN);
    guideDesc = guideTextBg->Add<Label>({"guideDesc", {0, -34}, {800, 90}}, "", Theme::TEXT_BODY);
    guideDesc->SetWrapping(true);
    guideCursor = Add({"guideCursor"});
    ghostLayer = guideCursor->Add({"ghostLayer"});
    ghostLayer->SetOpacity(GHOST_OPACITY);
    hand = AddHandCursor(*guideCursor, "Hand");
    guideCursor->SetScale(0);
    SetActive(false);
}

void GuidePanel::ShowText(const std::string& title, const std::string& description, float worldY) {
    SetActive(true);
    // An earlier FadeOutText leaves the box at opacity 0.
    guideTextBg->SetOpacity(1);
    guideTextBg->SetWorldPosition({0, worldY});
    guideTitle->SetText(title);
    guideDesc->SetText(description);
}

void GuidePanel::FadeOutText(float delay, std::function<void()> onGone) {
    // Only the box fades; the panel stays active, so a running drag remains visible.
    Tweens::Fade(*guideTextBg, 0, 0.5F).Delayed(delay).AppendCallback(std::move(onGone)).Play();
}

Node& GuidePanel::ShowDrag(const Drag& drag) {
    // The old loop must end before the positions are reset, or it would go on moving them.
    StopCursorTween();
    guideCursor->SetScale(1);
    guideCursor->SetOpacity(0);
    guideCursor->SetWorldPosition(drag.from);
    hand->SetPosition({});
    ghostLayer->SetPosition({});
    ghostLayer->DestroyChildren();
    // One round takes 2.3 seconds. The hand and the ghost start together, and the hand ends `lift`
    // below the ghost: with a lift of 350 and no offset, 350 under the cursor's end.
    Tweens::Fade(*guideCursor, 1, 0.1F)
        .AppendInterval(0.3F)
        .Append(Tweens::MoveWorld(*guideCursor, drag.to, DRAG_SECONDS))
        .Join(Tweens::Move(*ghostLayer, drag.pieceOffset, DRAG_SECONDS))
        .Join(Tweens::Move(*hand, drag.pieceOffset - Vec2{0, drag.lift}, DRAG_SECONDS))
        .AppendInterval(0.2F)
        .Append(Tweens::Fade(*guideCursor, 0, 0.2F))
        .Loop()
        .Id(*guideCursor)
        .Play();
    return *ghostLayer;
}

void GuidePanel::StopCursorTween() {
    Tweens::Kill(*guideCursor);
    guideCursor->SetScale(0);
}

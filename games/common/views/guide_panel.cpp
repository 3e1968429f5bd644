#include "games/common/views/guide_panel.h"

#include "engine/motion/tweens.h"
#include "games/common/views/hand_cursor.h"
#include "shell/ui/widgets/panels.h"

GuidePanel::GuidePanel() : Node({"guidePanel"}) {
    guideTextBg = Add<Slab>({"guideTextBg", {}, {880, 210}}, Theme::QUIET, 48.0F);
    guideTitle =
        guideTextBg->Add<Label>({"guideTitle", {0, 52}, {800, 64}}, "", Theme::TEXT_TITLE, Theme::COIN);
    guideDesc = guideTextBg->Add<Label>({"guideDesc", {0, -34}, {800, 90}}, "", Theme::TEXT_BODY);
    guideDesc->SetWrapping(true);
    guideCursor = AddHandCursor(*this, "guideCursor");
    guideCursor->SetScale(0);
    SetActive(false);
}

void GuidePanel::ShowText(const std::string& title, const std::string& description, float worldY) {
    SetActive(true);
    guideTextBg->SetOpacity(1);
    guideTextBg->SetWorldPosition({0, worldY});
    guideTitle->SetText(title);
    guideDesc->SetText(description);
}

void GuidePanel::FadeOutText(float delay, std::function<void()> onGone) {
    Tweens::Fade(*guideTextBg, 0, 0.5F).Delayed(delay).AppendCallback(std::move(onGone)).Play();
}

void GuidePanel::ShowDrag(Vec2 from, Vec2 to) {
    StopCursorTween();
    guideCursor->SetScale(1);
    guideCursor->SetAlpha(0);
    guideCursor->SetWorldPosition(from);
    Tweens::FadeColor(*guideCursor, 1, 0.1F)
        .AppendInterval(0.3F)
        .Append(Tweens::MoveWorld(*guideCursor, to, 1.5F))
        .AppendInterval(0.2F)
        .Append(Tweens::FadeColor(*guideCursor, 0, 0.2F))
        .Loop()
        .Id(*guideCursor)
        .Play();
}

void GuidePanel::StopCursorTween() {
    Tweens::Kill(*guideCursor);
    guideCursor->SetScale(0);
}

/*
 * Plays the praise as one tween under the label's own id, so that Show can stop an earlier run and
 * reset the opacity, scale and place it left half changed.
 */
#include "games/common/views/combo_label.h"

#include "engine/motion/tweens.h"
#include "shell/ui/theme.h"

ComboLabel::ComboLabel(std::string name, float startY)
    : Label({std::move(name), {0, startY}, {940, 0}}, "", Theme::TEXT_HUGE, Theme::COIN), startY(startY) {
    SetShadow(Theme::WELL);
    SetScale(0);
}

void ComboLabel::Show(const std::string& praise) {
    constexpr float RISE = 100;
    Tweens::Kill(*this);
    SetText(praise);
    SetOpacity(1);
    SetScale(0);
    SetPosition({0, startY});
    // Growth, hold and the joined fade and rise take half a second each, 1.5 in all.
    Tweens::Scale(*this, 1, 0.5F)
        .Eased(Ease::OUT_BACK)
        .AppendInterval(0.5F)
        .Append(Tweens::Fade(*this, 0, 0.5F))
        .Join(Tweens::Move(*this, {0, startY + RISE}, 0.5F))
        .Id(*this)
        .Play();
}

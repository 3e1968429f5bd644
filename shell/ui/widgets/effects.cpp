#include "shell/ui/widgets/effects.h"

#include "engine/motion/tweens.h"

namespace Effects {

ParticleStyle Sparkles(Rgba color, float reach) {
    constexpr float DRAG = 4;
    return {.sprite = Sprites::Fx("spark"),
            .colors = {color, color.Lighter(0.6F)},
            .burst = 14,
            .seconds = 0.8F,
            .speed = reach * DRAG,
            .size = {52, 52},
            .drag = DRAG};
}

ParticleStyle Confetti() {
    return {.sprite = Sprites::Fx("confetti"),
            .colors = {Theme::COIN, Theme::GO, Theme::ALERT, Theme::TOOL, WHITE},
            .burst = 70,
            .seconds = 2.6F,
            .speed = 1700,
            .size = {26, 42},
            .spreadDegrees = 140,
            .gravity = 1100,
            .drag = 2.2F,
            .spinDegreesPerSecond = 540};
}

ParticleStyle Twinkle(Rgba color) {
    return {.sprite = Sprites::Fx("spark"),
            .colors = {color, WHITE},
            .burst = 4,
            .perSecond = 7,
            .seconds = 1.2F,
            .speed = 40,
            .size = {46, 46},
            .spinDegreesPerSecond = 60};
}

void Spin(Node& node, float degrees, float seconds) {
    Tweens::RotateBy(node, degrees, seconds).Eased(Ease::FLASH).Loop(LoopType::INCREMENTAL).Id(node).Play();
}

void Beckon(Node& node, float seconds) {
    constexpr int VIBRATO = 5;
    Tweens::PunchRotation(node, 20, seconds, VIBRATO, 1).Delayed(1).Loop().Play();
}

void PopIn(Node& node, float seconds, float toScale) {
    node.SetActive(true);
    node.SetScale(0);
    Tweens::Scale(node, toScale, seconds).Eased(Ease::OUT_BACK).Play();
}

void FadeIn(Node& node, float seconds) {
    node.SetActive(true);
    node.SetOpacity(0);
    Tweens::Fade(node, 1, seconds).Play();
}

Node& AddHalo(Node& parent, const Placement& placement, Rgba color) {
    Node& halo = parent.Add(placement);
    halo.Add<Image>({"Glow", {}, placement.size}, Sprites::Fx("glow"), color.WithAlpha(0.4F));
    Spin(halo.Add<Image>({"Rays", {}, placement.size}, Sprites::Fx("rays"), color.WithAlpha(0.45F)), -20, 1);
    return halo;
}

}  // namespace Effects

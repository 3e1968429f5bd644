/*
 * Shows the points and the burst of a cleared block in that block's colour. The constructor builds
 * the parts without a tint, and `SetScore` colours them, starts the tweens and sets the timer that
 * ends the node. Since the node destroys itself, a caller should not count on it after that.
 */
#include "games/block1010/views/crush_effect_sc.h"

#include <array>

#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "games/block1010/rules/utils1010.h"
#include "shell/ui/theme.h"

namespace {

using Utils1010::Hex2RgbColor;

// In the order of the block colours, each a little brighter than its block.
constexpr std::array<Rgba, Utils1010::COLOR_TYPE> FONT_COLORS{
    Hex2RgbColor(0x4ED9FF, 1), Hex2RgbColor(0xADFD3B, 1), Hex2RgbColor(0xFFFF4F, 1),
    Hex2RgbColor(0xFFAD2D, 1), Hex2RgbColor(0xFE596E, 1), Hex2RgbColor(0xFF66E5, 1),
};
constexpr float TEXT_REST_SECONDS = 1.2F;
constexpr float AURA_SECONDS = 0.6F;
constexpr float LIFE_SECONDS = 2;

ParticleStyle Shards() {
    return {.sprite = Sprites::Fx("shard"),
            .burst = 6,
            .speed = 520,
            .size = {40, 40},
            .gravity = 1100,
            .spinDegreesPerSecond = 420};
}

}  // namespace

CrushEffectSc::CrushEffectSc(const Placement& placement) : Node(placement) {
    aura = Add<Image>({"aura", {}, {90, 90}}, Sprites::Fx("glow"), TRANSPARENT_WHITE);
    particle = Add<Particles>({"particle", {}, {60, 60}}, Shards());
    // Held back until `SetScore` has given the shards their colours.
    particle->SetActive(false);
    scoreText = Add<Label>({"scoreText"}, "", Theme::TEXT_BODY);
    scoreText->SetShadow(Theme::TEXT_SHADOW);
}

void CrushEffectSc::SetScore(int color, int score) {
    const Rgba tint = FONT_COLORS.at(color);
    scoreText->SetNumber(score);
    scoreText->SetColor(tint);
    particle->SetColors({tint, tint.Darker(0.2F)});
    particle->SetActive(true);
    aura->SetColor(tint.Lighter(0.4F));

    // The points stay readable for 1.2 s, then fade in 0.5 s. They are gone at 1.7 s, before the
    // node's 2 s are over.
    Tweens::Scale(*scoreText, 2, 2)
        .Join(Tweens::Fade(*scoreText, 0, 0.5F))
        .Join(Tweens::Move(*scoreText, {0, 30}, 0.3F))
        .Delayed(TEXT_REST_SECONDS)
        .Play();
    Tweens::Scale(*aura, 3, AURA_SECONDS)
        .Eased(Ease::OUT_EXPO)
        .Join(Tweens::FadeColor(*aura, 0, AURA_SECONDS))
        .Play();
    DeleteSelf(LIFE_SECONDS);
}

Routine CrushEffectSc::DeleteSelf(float delay) {
    co_await Seconds(delay);
    Destroy();
}

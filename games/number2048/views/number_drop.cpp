/*
 * Gives the dropping game's block its sparkles and its merge animation. An upgrade takes on the
 * new power at once, repaints, and then pops the block up from half size.
 */
#include "games/number2048/views/number_drop.h"

#include <utility>

#include "engine/motion/tweens.h"
#include "games/number2048/rules/drop2048_utils.h"
#include "shell/ui/widgets/effects.h"

NumberDrop::NumberDrop()
    : BlockView("NumberDrop",
                {Drop2048Config::BLOCK_CONTENT_SIZE, Drop2048Utils::GetColorByPower, BlockLabel::ForDrop}) {
    constexpr float SPARKLE_REACH = 190;
    particleEffect =
        Add<Particles>({"particleEffect", {}, Size() / 2}, Effects::Sparkles(WHITE, SPARKLE_REACH));
    particleEffect->SetActive(false);
}

void NumberDrop::UpdateBlock() {
    BlockView::UpdateBlock();
    // The base repaints no number, so the label is brought up to date here with the colour.
    UpdateNumberLabel();
}

void NumberDrop::UpgradeNumber(int targetPower) {
    powerOf2 = targetPower;
    UpdateBlock();
    ShowGlow();
    // A starred block already has its repeating light, which uses the same two strips.
    if (!IsStarred()) ShowMergedLight();
    Sparkle();

    // Ends the pop of an earlier merge, so that two quick merges do not scale the block against
    // each other.
    Tweens::Kill(*this);
    SetScale(0.5F);
    Tweens::Scale(*this, 1, 0.4F).Eased(Ease::OUT_BACK).Id(*this).Play();
}

void NumberDrop::ShowDropDoneEffect() {
    BlockView::ShowDropDoneEffect();
    Sparkle();
}

void NumberDrop::ShowRepeatLight(float delay) {
    // `exchange` returns the old flag: false on the first call, which starts the light, and true
    // on later ones, which do nothing.
    if (!std::exchange(lightRepeats, true)) BlockView::ShowRepeatLight(delay);
}

void NumberDrop::Sparkle() {
    particleEffect->SetColors({GetColor().Lighter(0.4F), WHITE});
    particleEffect->Restart();
}

NumberBlock::NumberBlock() {
    numberText->SetShadow(Theme::TEXT_SHADOW);
}

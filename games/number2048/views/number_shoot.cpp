/*
 * Gives the shooting game's block its selection frame and a staged upgrade. The power and label
 * change at once, while the star and shine wait for `UpdateBlock` at the end.
 */
#include "games/number2048/views/number_shoot.h"

#include "engine/motion/tweens.h"
#include "games/number2048/rules/shoot2048_utils.h"
#include "shell/ui/widgets/panels.h"

NumberShoot::NumberShoot()
    : BlockView("NumberShoot", {Shoot2048Config::BLOCK_CONTENT_SIZE, Shoot2048Utils::GetColorByPower,
                                BlockLabel::ForShoot}) {
    constexpr Vec2 FRAME_MARGINS{14, 14};
    selectedFrame = AddOutline(*this, {"selectedFrame", {}, Size() + FRAME_MARGINS}, WHITE, 36);
    UnSelect();
}

void NumberShoot::UpgradeNumber(int targetPower) {
    powerOf2 = targetPower;
    UpdateNumberLabel();
    star->SetActive(false);
    numberText->SetScale(0);
    // The colour turns from 0.15 to 0.3, the block swells from 0.2 and is back by 0.4, and the
    // number grows from 0.2 to 0.4. The callback then runs at 0.4.
    Tweens::Sequence(*this)
        .Insert(0.15F, Tweens::Tint(*bgImage, GetColor(), 0.15F))
        .Insert(0.2F, Tweens::Scale(*this, 1.15F, 0.1F))
        .Insert(0.3F, Tweens::Scale(*this, 1, 0.1F))
        .Insert(0.2F, Tweens::Scale(*numberText, 1, 0.2F).Eased(Ease::OUT_BACK))
        .AppendCallback([this] { OnUpgradeComplete(); })
        .Play();
}

void NumberShoot::OnDropComplete() {
    BlockView::OnDropComplete();
    // The row changes only on landing. `SetTargetRow` must come first, or the block is left with
    // no row.
    SetRow(targetRow);
}

/*
 * Offers to break one shape, for coins or after a video. OnShow keeps the price, the slot and
 * whether the game hangs on the answer. Both ways of paying meet in DoKnock, which removes the
 * dialog and passes the slot to OnPaid, while closing it leads to OnDeclined.
 */
#include "games/block1010/dialogs/hammer_dialog.h"

#include <fmt/core.h>

#include "engine/motion/tweens.h"
#include "games/block1010/views/shape1010_sc.h"
#include "shell/core/audio_manager.h"
#include "shell/core/user_data.h"
#include "shell/ui/widgets/panels.h"

HammerDialog::HammerDialog(const Wording& wording)
    : VideoDialog({wording.dialogName, {840, 1260}, "", Theme::ALERT}), wording(wording) {
    Node& panel = *dialogTransform;
    Node& stage = AddRounded(panel, {"Stage", {0, 225}, {720, 600}}, Theme::WELL, 44);
    shapeLayer = stage.Add({"shapeLayer", {0, -50}});
    // The pivot at the bottom makes the hammer swing about its foot and not about its middle.
    hammerImage = stage.Add<Image>({.name = "hammerImage", .at = {215, -30}, .pivot = Anchor::BOTTOM},
                                   Sprites::Art("hammer"));
    hammerLeftText = stage.Add<Label>({wording.leftLabel, {-135, 58}, {100, 70}, Anchor::BOTTOM_RIGHT}, "",
                                      Theme::TEXT_LARGE, WHITE, TextAlign::RIGHT);
    stage.Add<Image>({"HammerIcon", {-52, 58}, {64, 64}, Anchor::BOTTOM_RIGHT}, Sprites::Icon("hammer"));
    AddText("Description", -160, 120, "BLOCK_HAMMER_TEXT");

    AddVideoButton(panel, "OnWatchAd", -325, "BLOCK_HAMMER_FREE", [this] { OnWatchAd(); });
    auto& pay = AddButton(panel, "OnClickUseStar", -490, "BLOCK_HAMMER_USE", Theme::TOOL,
                          [this] { OnClickUseStar(); });
    pay.AddIcon("hammer");
    starNeedText = pay.AddCoinAmount(wording.priceLabel);
    AddCloseButton([this] { OnClickClose(); });
}

void HammerDialog::OnStart() {
    SlideIn({Entrance::Side::BELOW, {0, 50}});
}

void HammerDialog::OnShow(bool gameover, int shapeId, int shapeColor, int slot, int price, int hammerLeft) {
    gameOver = gameover;
    coinNeed = price;
    shapeIndex = slot;
    titleText->SetText(gameover ? wording.gameOverTitle : wording.title);
    starNeedText->SetText(fmt::format("×{}", price));
    hammerLeftText->SetText(fmt::format("{}×", hammerLeft));

    Shape1010Sc& preview = AddShapePreview(*shapeLayer, shapeId, shapeColor, 1.7F);
    preview.SetPosition({0, 50});
    preview.HideRotate();
    SwingHammer();
}

void HammerDialog::SwingHammer() {
    // Starts invisible, so that the first round fades in like the later ones. A round lasts 0.2 +
    // 0.5 + 0.2 + 0.2 = 1.1 seconds, the last part being a pause out of sight.
    hammerImage->SetOpacity(0);
    Tweens::Fade(*hammerImage, 1, 0.2F)
        .Append(Tweens::Rotate(*hammerImage, 24, 0.5F))
        .Append(Tweens::Fade(*hammerImage, 0, 0.2F))
        .AppendInterval(0.2F)
        .Loop()
        .Play();
}

void HammerDialog::OnClickUseStar() {
    AudioManager::Instance().PlayClick();
    // The price is the one kept by OnShow. When the payment fails, the dialog stays open, so that
    // the player can still choose the video or close it.
    if (UserData::UseCoin(coinNeed)) {
        DoKnock(true, 0);
    } else {
        ShowMessage("Not enough coins.");
    }
}

Routine HammerDialog::DoKnock(bool useStar, float delay) {
    canClick = false;
    // Without a wait, the coins and what they have bought reach the store in one commit.
    if (delay > 0) co_await Seconds(delay);
    Destroy();
    // The slot is read after Destroy, so this order relies on the object outliving that call.
    OnPaid(useStar, shapeIndex);
}

void HammerDialog::OnClickClose() {
    Close();
    // Tells the subclass whether refusing ends the game, as it was given to OnShow.
    OnDeclined(gameOver);
}

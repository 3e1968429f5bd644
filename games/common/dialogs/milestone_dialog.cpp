/*
 * Offers a small prize at once or a larger one for a video. `SetRewards` must run before either is
 * claimed, since both amounts are 0 and their labels unset until then. Neither path adds coins
 * itself: each passes an amount and a starting point on.
 */
#include "games/common/dialogs/milestone_dialog.h"

#include "shell/core/audio_manager.h"
#include "shell/ui/widgets/effects.h"

MilestoneDialog::MilestoneDialog(const Setup& setup)
    : VideoDialog({setup.name, {840, 1040}, "", Theme::PRIZE}), videoDelay(setup.videoDelay) {
    constexpr Vec2 PRIZE_AT{0, 245};
    Node& panel = *dialogTransform;

    Effects::AddHalo(panel, {"Halo", PRIZE_AT, {440, 440}});
    contentLayer = panel.Add({"contentLayer", PRIZE_AT, {280, 280}});
    descText = AddText("descText", -20, 200);

    // `whenNotReady` is copied into the handler because `setup` is only a reference, and the click
    // comes long after the constructor has returned.
    btnWatch = AddVideoButton(panel, "OnClickWatch", -230, "BUTTON_WATCH",
                              [this, whenNotReady = setup.whenNotReady] { WatchVideo(whenNotReady); });
    videoText = btnWatch->AddCoinAmount(setup.videoLabel);
    btnDefault =
        AddButton(panel, setup.defaultButton, -390, "BUTTON_COLLECT", Theme::QUIET, setup.onClickDefault);
    defaultText = btnDefault->AddCoinAmount(setup.defaultLabel);

    bonusEffect = panel.Add<Particles>({"bonusEffect", PRIZE_AT}, Effects::Confetti());
    // Behind the ribbon, so that the title stays readable.
    bonusEffect->SendToBack();
    bonusEffect->SetActive(false);
}

void MilestoneDialog::SetRewards(int forNothing, int forVideo) {
    bonusDefault = forNothing;
    bonusAds = forVideo;
    defaultText->SetText("+" + std::to_string(bonusDefault));
    videoText->SetText("+" + std::to_string(bonusAds));
}

void MilestoneDialog::OnStart() {
    SlideIn({Entrance::Side::LEFT});
    ShowEffect(0.5F);
}

Routine MilestoneDialog::ShowEffect(float delay) {
    co_await Seconds(delay);
    bonusEffect->SetActive(true);
    AudioManager::Instance().PlayScoreBonus();
}

void MilestoneDialog::GiveDefaultReward() {
    // Taken before `Destroy`, since the label belongs to the dialog and the coins are to start
    // from where it stood.
    const Vec2 from = defaultText->WorldPosition();
    Destroy();
    if (gameCallback) gameCallback->GiveCoinBonus(from, bonusDefault, true);
}

void MilestoneDialog::OnVideoReward() {
    // The position is read now, not after the delay, so the coins start from where the label is
    // when the video ends.
    GiveCoinsAfter(videoDelay, bonusAds, videoText->WorldPosition());
}

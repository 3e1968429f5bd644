#include "shell/ui/dialogs/video_dialog.h"

#include "shell/core/audio_manager.h"
#include "shell/ui/coins/pending_coins.h"
#include "shell/ui/rewarded_video.h"

void VideoDialog::OnAdComplete() {
    if (!canClick) return;
    canClick = false;
    OnVideoReward();
}

SlabButton& VideoDialog::AddVideoButton(Node& parent, std::string name, float y, const std::string& textKey,
                                        Button::Handler onClick) {
    SlabButton& button = AddButton(parent, std::move(name), y, textKey, Theme::GO, std::move(onClick));
    button.AddIcon("video", "iconAd");
    return button;
}

void VideoDialog::WatchVideo(WhenNotReady whenNotReady) {
    if (TryShowRewardedAd(this)) return;
    if (whenNotReady == WhenNotReady::CLICK) AudioManager::Instance().PlayClick();
    ShowMessage(ADS_NOT_READY);
}

void VideoDialog::GiveCoinsAfter(float delay, int amount, Vec2 worldPos) {
    PayAfter(*this, delay, amount, [this, amount, worldPos] {
        Destroy();
        if (gameCallback) gameCallback->GiveCoinBonus(worldPos, amount, false);
    });
}

#pragma once

#include "shell/core/rewarded_callback.h"
#include "shell/ui/dialogs/dialog.h"

/// A dialog that offers something for a rewarded video. Once the reward is earned it takes no
/// further button, and no second reward.
class VideoDialog : public Dialog, public IRewardedCallback {
public:
    void OnAdClosed() final {}
    void OnAdComplete() final;

protected:
    /// The pause between a video and its reward, in which the player finds the game again.
    static constexpr float REWARD_DELAY = 0.5F;

    /// What a video button does besides the toast when no video is ready.
    enum class WhenNotReady { STAY_SILENT, CLICK };

    using Dialog::Dialog;

    /// A green button with the video icon, which bears the name "iconAd".
    SlabButton& AddVideoButton(Node& parent, std::string name, float y, const std::string& textKey,
                               Button::Handler onClick);
    void WatchVideo(WhenNotReady whenNotReady);
    /// After `delay` seconds, destroys the dialog and has the opener give `amount` coins. They are
    /// not lost if the scene or the app ends meanwhile.
    void GiveCoinsAfter(float delay, int amount, Vec2 worldPos = {});

    /// The reward is earned, and `canClick` has just been cleared.
    virtual void OnVideoReward() = 0;
};

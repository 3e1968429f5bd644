#pragma once

#include <functional>
#include <string>
#include <utility>

#include "shell/ui/dialogs/video_dialog.h"

/// The offer to go on with a lost game, for coins or a video, while eight seconds run out. It ends
/// in exactly one of the callback's `OnRevived` and `OnGiveUp`.
///
/// A game's dialog says what its three buttons do, from the steps offered here.
class ReviveDialog : public VideoDialog {
public:
    /// 50 coins, doubled for every revive that the game has had.
    static int PriceAfter(int revivesUsed);

    void OnShow(int reviveTimeAd, int reviveTimeCoin);
    /// `call` hears of a revive in the frame in which it is paid for, ahead of any wait.
    void SetOnBought(std::function<void(bool useCoin)> call) { onBought = std::move(call); }
    /// A revive is paid for, and the dialog waits only to report it.
    bool IsReviving() const { return !canClick; }

protected:
    struct Action {
        std::string buttonName;
        Button::Handler onClick;
    };
    struct Setup {
        Entrance entrance;
        /// The locale key of the line that says what a revive does.
        std::string textKey;
        Action useCoins;
        Action watch;
        Action giveUp;
    };

    explicit ReviveDialog(const Setup& setup);

    /// Takes the price, which settles the dialog. False when the balance is short.
    bool PayCoins();
    /// Reports the revive and destroys the dialog: now, or after `delay` seconds.
    void Revive(bool useCoin);
    Routine DoRevive(bool useCoin, float delay);
    void DoGiveUp();

    /// The count-down shows a new second.
    virtual void OnTick() {}
    virtual void OnTimeUp() { DoGiveUp(); }

    Handle<SlabButton> btnCoin;
    Handle<SlabButton> btnWatch;

private:
    void OnStart() override { SlideIn(entrance); }
    void OnUpdate() override;
    void OnVideoReward() override;
    void UpdateTimeLabel(int seconds);

    Entrance entrance;
    std::function<void(bool useCoin)> onBought;
    Handle<Image> progressImage;
    Handle<Label> countDownText;
    Handle<Label> coinNeedText;
    Handle<SlabButton> btnGiveUp;
    float timeLeft = 0;
    int coinNeed = 0;
};

#pragma once

#include <string>

#include "shell/core/game_callback.h"
#include "shell/core/rewarded_callback.h"
#include "shell/ui/coins/coin_item.h"
#include "shell/ui/widgets/badge.h"
#include "shell/ui/widgets/message_dialog.h"

/// The base of the hub's controller and of every game's: a scene with a coin counter, a dialog layer
/// and a toast, which answers the shared dialogs. It fits the canvas and loads the player data.
class CoinScene : public Node, public IGameCallback, public IRewardedCallback {
public:
    void RefreshCoinAmount() override { coinItem->RefreshCoinCount(); }
    void RefreshDailyProgress() override;
    /// Opens the coin-reward dialog.
    void GiveCoinBonus(Vec2 worldPos, int amount, bool showAdsOnComplete) override;
    Node& GetCoinItem() override { return *coinItem; }
    void AddCoinAmount(int amount) override;

    void OnAdClosed() override {}
    /// Pays for the scene's own coin video.
    void OnAdComplete() override { GiveCoinBonusWithDelay(0.25F); }

    void ShowMessage(const std::string& msg) { messageDialog->ShowMessage(msg); }
    /// Opens the daily tasks without a callback.
    void ShowDailyTaskDialog();

protected:
    explicit CoinScene(std::string name);

    bool IsDialogOpen() const { return dialogLayer->ChildCount() > 0; }

    // These open a dialog that reports to this scene, and play no sound.
    void ShowWatchDialog();
    void OpenDailyDialog();
    void OpenOptionsDialog(std::string name = "OptionDialog");

    /// Shows the coin video; without one, clicks and says so.
    void WatchCoinVideo();
    void GiveCoinBonusWithDelay(float delay);
    /// Asks for an interstitial advert after `delay` seconds.
    Routine ShowInterstitial(float delay);

    /// Fills the screen, above the backdrop and below the dialogs: the layout builds into it.
    Handle<Node> content;
    Handle<Node> dialogLayer;
    /// The layout makes these two, and the controller sets them. A scene may have no badge.
    Handle<CoinItem> coinItem;
    Badge dailyBadge;
    /// Set by `ShowInterstitial` and `WatchCoinVideo`, for a game that must tell the return from an
    /// advert from a return by the player.
    bool playingAds = false;

private:
    Handle<MessageDialog> messageDialog;
};

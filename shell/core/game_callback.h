#pragma once

#include "engine/core/geometry.h"

class Node;

/// What a dialog needs from the scene that opened it. Hold it as a `Handle<IGameCallback>`.
/// What only some scenes have to answer does nothing by default.
class IGameCallback {
public:
    virtual ~IGameCallback() = default;

    /// The dialog is gone, and the scene may take input again.
    virtual void OnDialogClosed() {}
    /// Redraws the coin counter from the balance.
    virtual void RefreshCoinAmount() = 0;
    /// Redraws the daily-task badge.
    virtual void RefreshDailyProgress() = 0;
    /// Starts a new game.
    virtual void OnRestart() {}
    /// Ends the game as lost.
    virtual void OnGiveUp() {}
    /// A revive has been paid for, with coins or with a video.
    virtual void OnRevived(bool /*useCoin*/) {}
    /// The show-next bonus has been paid for, with coins or with a video.
    virtual void OnRefreshNextBuff(bool /*useCoin*/) {}
    /// Credits `amount` coins with an animation, and may ask for an interstitial advert after it.
    virtual void GiveCoinBonus(Vec2 worldPos, int amount, bool showAdsOnComplete) = 0;
    /// The coin counter. Flying coins land on its child "Coin".
    virtual Node& GetCoinItem() = 0;
    /// Adds to the balance, then bursts and redraws the coin counter.
    virtual void AddCoinAmount(int amount) = 0;
    /// The last coin of a bonus has landed; the flag is that bonus's `showAdsOnComplete`.
    virtual void OnCoinBonusComplete(bool /*defaultReward*/) {}
};

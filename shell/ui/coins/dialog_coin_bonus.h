#pragma once

#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/touch_area.h"
#include "shell/core/game_callback.h"
#include "shell/ui/coins/pending_coins.h"

/// The coins that each gem of a reward carries. They add up to the reward; the last may be 0.
std::vector<int> SplitIntoGems(int coinAmount);

/// The coin reward: gems burst out and fly to the opener's counter, and the opener credits each as
/// it lands. It destroys itself after the last.
class DialogCoinBonus : public Blocker {
public:
    DialogCoinBonus();

    void ShowBonus(Handle<IGameCallback> cb, int coinAmount, bool showAdsOnComplete);

private:
    void OnGemMoveDone(int coinAdd, bool lastGem);
    void OnBonusComplete();

    Handle<Node> dim;
    Handle<Node> burstImage;
    Handle<Node> gemList;
    Handle<Label> countLabel;
    Handle<PendingCoins> pending;
    Handle<IGameCallback> dialogCb;
    bool showAds = false;
};

#pragma once

#include "engine/ui/particles.h"
#include "shell/ui/coins/pending_coins.h"

/// One flying coin, and the amount that it carries.
class CoinCollectSc : public Node {
public:
    explicit CoinCollectSc(const Placement& placement);

    /// From now on the coins are the player's, even if the token never lands.
    void InitCoinItem(int amount);
    /// Releases the coins, for the caller to credit.
    int TakeCoins() { return pending->Take(amountAdd); }
    void HideCoin();
    /// Shows the trail after `delay` seconds.
    Routine ShowEffect(float delay);

protected:
    void OnStart() override;

private:
    Handle<Particles> coinTrail;
    Handle<Node> coin;
    Handle<PendingCoins> pending;
    int amountAdd = 0;
};

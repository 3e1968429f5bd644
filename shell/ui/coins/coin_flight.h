#pragma once

#include <cstdint>
#include <vector>

#include "shell/ui/coins/coin_collect_sc.h"
#include "shell/ui/coins/coin_item.h"

/// An amount as about ten equal tokens, and one more with what is left.
std::vector<int> SplitIntoTokens(int amount);

/// A layer in which coins fly to a counter one after another, each credited as it lands.
class CoinFlight : public Node {
public:
    /// Tokens shrink to `landingScale` on their way.
    CoinFlight(const Placement& placement, float landingScale)
        : Node(placement), landingScale(landingScale) {}

    /// Sends `amount` coins from a world position. Returns the seconds until the last has landed.
    float Send(Vec2 worldPos, int amount, CoinItem& counter);
    /// Sends one token from a local position.
    void CollectCoinAt(Vec2 coinPosition, int amount, CoinItem& counter);

private:
    float landingScale;
    /// When the latest token leaves, in milliseconds.
    std::int64_t lastCoinCollectTime = 0;
};

#pragma once

#include <functional>

#include "engine/motion/routine.h"
#include "engine/scene/node.h"

/// Coins that are the player's, but have not yet reached the balance. Whatever is left of them when
/// the node dies, with its parent, its scene or the app, is credited then.
class PendingCoins : public Node {
public:
    explicit PendingCoins(int amount) : Node({"PendingCoins"}), left(amount) {}

    /// Releases up to `amount` coins, which the caller now credits or hands on.
    int Take(int amount);

protected:
    void OnDestroy() override;

private:
    int left;
};

/// Calls `pay` after `delay` seconds. If `owner` dies first, `amount` coins are credited instead.
Routine PayAfter(Node& owner, float delay, int amount, std::function<void()> pay);

/*
 * Keeps count of coins that are owed, so that each is paid once: either by the taker or when the
 * node is destroyed.
 */
#include "shell/ui/coins/pending_coins.h"

#include <algorithm>

#include "shell/core/user_data.h"

int PendingCoins::Take(int amount) {
    const int taken = std::min(amount, left);
    left -= taken;
    return taken;
}

void PendingCoins::OnDestroy() {
    if (left > 0) UserData::AddCoin(Take(left));
}

Routine PayAfter(Node& owner, float delay, int amount, std::function<void()> pay) {
    const Handle<PendingCoins> pending = owner.Add<PendingCoins>(amount);
    co_await Seconds(delay);
    // Emptied before it is destroyed, or `OnDestroy` would credit the coins that `pay` is about to
    // hand over.
    pending->Take(amount);
    pending->Destroy();
    pay();
}

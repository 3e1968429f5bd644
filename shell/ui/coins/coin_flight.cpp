/*
 * Splits an amount into tokens and flies them to a counter at intervals of a tenth of a second.
 * `Send` starts all of them at once, and `lastCoinCollectTime` gives each a later departure, also
 * across separate calls. The balance grows in `CoinMoveComplete`, when a token lands.
 */
#include "shell/ui/coins/coin_flight.h"

#include <algorithm>

#include "engine/motion/tweens.h"
#include "shell/core/audio_manager.h"
#include "shell/core/game_utils.h"
#include "shell/core/user_data.h"

namespace {

constexpr int COIN_COLLECT_GAP_MS = 100;
constexpr float GAP_SECONDS = COIN_COLLECT_GAP_MS / 1000.0F;
constexpr float FLIGHT_SECONDS = 1;

// The coins are credited even if the counter has died in flight. Taking them first empties the
// token's pending coins, so its destruction a second later pays nothing more.
void CoinMoveComplete(CoinCollectSc& token, const Handle<CoinItem>& counter) {
    AudioManager::Instance().PlayCoinGet();
    UserData::AddCoin(token.TakeCoins());
    if (counter) {
        counter->RefreshCoinCount();
        counter->ShowBurst();
    }
    token.HideCoin();
    token.DestroyAfter(1);
}

}  // namespace

// For 57 the part is 5, which gives eleven tokens of 5 and one of 2. Below 20 each token is a
// single coin, so 19 gives the longest list; zero or less gives none.
std::vector<int> SplitIntoTokens(int amount) {
    const int part = std::max(1, amount / 10);
    std::vector<int> tokens;
    for (int left = amount; left > 0; left -= part) {
        tokens.push_back(std::min(left, part));
    }
    return tokens;
}

float CoinFlight::Send(Vec2 worldPos, int amount, CoinItem& counter) {
    const std::vector<int> tokens = SplitIntoTokens(amount);
    for (const int token : tokens) {
        CollectCoinAt(WorldToLocal(worldPos), token, counter);
    }
    return static_cast<float>(tokens.size()) * GAP_SECONDS + FLIGHT_SECONDS;
}

void CoinFlight::CollectCoinAt(Vec2 coinPosition, int amount, CoinItem& counter) {
    // Longer than any queue of tokens: only a clock that was set back could ask for more.
    constexpr std::int64_t LONGEST_QUEUE_MS = 10'000;
    const std::int64_t now = GameUtils::CurrentTimeStampMilliSec();
    if (lastCoinCollectTime > now + LONGEST_QUEUE_MS) lastCoinCollectTime = 0;
    // With an idle queue, three tokens sent at 5000 leave their slots at 5000, 5100 and 5200, and
    // so wait 0.1, 0.2 and 0.3 seconds.
    lastCoinCollectTime = std::max(now, lastCoinCollectTime + COIN_COLLECT_GAP_MS);
    const float wait = static_cast<float>(lastCoinCollectTime - now) / 1000 + GAP_SECONDS;

    auto& token = Add<CoinCollectSc>({"CoinToken", coinPosition});
    token.InitCoinItem(amount);
    token.ShowEffect(wait);
    Tweens::MoveWorld(token, counter.Get("Coin").WorldPosition(), FLIGHT_SECONDS)
        .Join(Tweens::Scale(token, landingScale, FLIGHT_SECONDS))
        .Delayed(wait)
        .AppendCallback([&token, target = Handle<CoinItem>(counter)] { CoinMoveComplete(token, target); })
        .Play();
}

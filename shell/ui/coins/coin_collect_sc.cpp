/*
 * Draws a coin with a spark trail and keeps its amount in a `PendingCoins` child, so that the
 * amount is credited if the token is destroyed early. `InitCoinItem` has to run before
 * `TakeCoins`, which reads that child.
 */
#include "shell/ui/coins/coin_collect_sc.h"

#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "shell/ui/theme.h"

namespace {

ParticleStyle Trail() {
    return {.sprite = Sprites::Fx("spark"),
            .colors = {Theme::COIN},
            .burst = 0,
            .perSecond = 18,
            .seconds = 0.4F,
            .speed = 40,
            .size = {34, 34},
            .staysInWorld = true};
}

}  // namespace

CoinCollectSc::CoinCollectSc(const Placement& placement)
    : Node(placement),
      coinTrail(Add<Particles>({"coinTrail", {}, {40, 40}}, Trail())),
      coin(Add<Image>({"coin", {}, {88, 88}}, Sprites::COIN)) {
    coinTrail->SetActive(false);
}

void CoinCollectSc::OnStart() {
    Tweens::Scale(*coin, 1.5F, 0.2F).Append(Tweens::Scale(*coin, 1, 0.2F)).Play();
}

void CoinCollectSc::InitCoinItem(int amount) {
    amountAdd = amount;
    pending = Add<PendingCoins>(amount);
}

// Hides the picture but leaves the node alive; its owner destroys it a little later.
void CoinCollectSc::HideCoin() {
    coin->SetScale(0);
    coinTrail->SetActive(false);
}

Routine CoinCollectSc::ShowEffect(float delay) {
    co_await Seconds(delay);
    coinTrail->Restart();
}

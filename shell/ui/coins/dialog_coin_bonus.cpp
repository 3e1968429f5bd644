/*
 * Pays out a reward as gems that pop up, rest, and fly to the opener's coin counter. `ShowBonus`
 * schedules the whole show at once; from then on the tween callbacks drive it through
 * `OnGemMoveDone` to `OnBonusComplete`. The reward sits in `pending` until a landing gem releases
 * its share, so closing the scene halfway still credits the rest.
 */
#include "shell/ui/coins/dialog_coin_bonus.h"

#include <algorithm>
#include <array>

#include "engine/motion/tweens.h"
#include "shell/core/audio_manager.h"
#include "shell/ui/widgets/effects.h"

namespace {

struct GemPose {
    Vec2 at;
    float degrees;
    float scale;
};

/// A heap that looks whole with its first six gems, too.
constexpr std::array<GemPose, 8> GEM_POSES{{
    {{-70, 85}, 14, 1.15F},
    {{80, 90}, -16, 1.2F},
    {{-150, -15}, 24, 1.1F},
    {{155, -10}, -22, 1.15F},
    {{0, 10}, 4, 1.4F},
    {{-5, -90}, -8, 1.15F},
    {{-120, -105}, 12, 1},
    {{120, -105}, -14, 1},
}};
constexpr Vec2 GEM_SIZE{133, 111};
constexpr float GEM_STAGGER = 0.05F;
constexpr float GEM_POP_SECONDS = 0.3F;
constexpr float GEM_HOLD_SECONDS = 1;
constexpr float GEM_FLIGHT_SECONDS = 0.5F;

}  // namespace

// Rounds the share up and lets the later gems take what remains. 100 coins make seven gems of 13
// and one of 9; 3 coins make three gems of 1 and three of 0. The list has 6 or 8 entries even for
// zero, and may not outgrow `GEM_POSES`, since `ShowBonus` looks up a gem for each entry.
std::vector<int> SplitIntoGems(int coinAmount) {
    const int gemCount = coinAmount < 50 ? 6 : 8;
    const int share = std::max(1, coinAmount / gemCount + 1);
    std::vector<int> gems;
    int left = std::max(0, coinAmount);
    for (int gem = 0; gem < gemCount; ++gem) {
        gems.push_back(std::min(left, share));
        left -= gems.back();
    }
    return gems;
}

DialogCoinBonus::DialogCoinBonus()
    : Blocker(FullScreen("DialogCoinBonus")),
      dim(Add<Image>(FullScreen("Dim"), "", Theme::DIM)),
      burstImage(Effects::AddHalo(*this, {"burstImage", {}, {860, 860}})),
      gemList(Add({"gemList"})),
      countLabel(Add<Label>({"countLabel", {0, -270}}, "", Theme::TEXT_SCORE, Theme::COIN)) {
    burstImage->SetScale(0);
    countLabel->SetShadow(Theme::TEXT_SHADOW);
    // All eight gems are made here, at scale 0, before the amount is known. With a reward below 50
    // the last two are never scaled up and stay unseen.
    for (const GemPose& pose : GEM_POSES) {
        const std::string name = std::to_string(gemList->ChildCount() + 1);
        auto& gem = gemList->Add<Image>({name, pose.at, GEM_SIZE * pose.scale}, Sprites::Art("gem"));
        gem.SetRotation(pose.degrees);
        gem.SetScale(0);
    }
}

void DialogCoinBonus::ShowBonus(Handle<IGameCallback> cb, int coinAmount, bool showAdsOnComplete) {
    AudioManager::Instance().PlayGemShow();
    dialogCb = std::move(cb);
    showAds = showAdsOnComplete;
    pending = Add<PendingCoins>(coinAmount);
    countLabel->SetText("+" + std::to_string(coinAmount));

    // The opener must be alive here and have a counter with a child "Coin". The target is read
    // once, so the gems do not follow a counter that moves later.
    const Vec2 target = dialogCb->GetCoinItem().Get("Coin").WorldPosition();
    const std::vector<int> shares = SplitIntoGems(coinAmount);
    const int lastIndex = static_cast<int>(shares.size()) - 1;
    int index = 0;
    for (const int coinAddOfTheGem : shares) {
        Node& gem = gemList->ChildAt(index);
        // Gem `index` starts after `index` * 0.05 seconds and lands 1.8 seconds later, so the last
        // of eight lands at 2.15. The delays grow with the index, which makes the last entry the
        // last to land and lets it end the dialog.
        Tweens::Scale(gem, 1, GEM_POP_SECONDS)
            .Eased(Ease::OUT_BACK)
            .Delayed(static_cast<float>(index) * GEM_STAGGER)
            .AppendInterval(GEM_HOLD_SECONDS)
            .Append(Tweens::Resize(gem, GEM_SIZE, GEM_FLIGHT_SECONDS))
            .Join(Tweens::Rotate(gem, 0, GEM_FLIGHT_SECONDS))
            .Join(Tweens::MoveWorld(gem, target, GEM_FLIGHT_SECONDS))
            .AppendCallback([this, &gem, coinAddOfTheGem, lastGem = index == lastIndex] {
                gem.SetActive(false);
                OnGemMoveDone(coinAddOfTheGem, lastGem);
            })
            .Play();
        ++index;
    }

    Tweens::Scale(*burstImage, 1.1F, 0.4F)
        .Eased(Ease::OUT_BACK)
        .Append(Tweens::Scale(*burstImage, 0, 1.1F).Eased(Ease::IN_BACK))
        .Play();
    const float firstGemLeaves = GEM_POP_SECONDS + GEM_HOLD_SECONDS;
    Tweens::Fade(*countLabel, 0, 0.3F)
        .Delayed(firstGemLeaves + static_cast<float>(lastIndex) * GEM_STAGGER)
        .Play();
    // The dim lifts as the gems leave, so that the counter can be seen to fill.
    Tweens::Fade(*dim, 0, GEM_FLIGHT_SECONDS).Delayed(firstGemLeaves).Play();
}

void DialogCoinBonus::OnGemMoveDone(int coinAdd, bool lastGem) {
    AudioManager::Instance().PlayCoinGet();
    // Without an opener nothing is taken, so the share stays in `pending` and is credited when the
    // dialog is destroyed.
    if (dialogCb) dialogCb->AddCoinAmount(pending->Take(coinAdd));
    if (lastGem) OnBonusComplete();
}

// The opener is told before the dialog goes, so it still counts as open during that call.
void DialogCoinBonus::OnBonusComplete() {
    if (dialogCb) dialogCb->OnCoinBonusComplete(showAds);
    Destroy();
}

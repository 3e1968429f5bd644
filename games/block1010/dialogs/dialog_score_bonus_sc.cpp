#include "games/block1010/dialogs/dialog_score_bonus_sc.h"

#include <algorithm>

#include <fmt/core.h>

#include "games/block1010/rules/rewards.h"
#include "shell/core/audio_manager.h"
#include "shell/ui/widgets/effects.h"

ScoreBonusDialog::ScoreBonusDialog(const Terms& terms)
    : VideoDialog({NAME, {840, 1120}, "", Theme::PRIZE}), terms(terms) {
    constexpr Vec2 PRIZE_AT{0, 290};
    Node& panel = *dialogTransform;
    Effects::AddHalo(panel, {"Halo", PRIZE_AT, {440, 440}});
    panel.Add<Image>({"Coins", PRIZE_AT}, Sprites::Art("coin_pile"));
    descText = AddText("descText", -20, 250);

    starAmountWatch = AddVideoButton(panel, "OnClickWatch", -270, "BUTTON_WATCH", [this] {
                          OnClickWatch();
                      }).AddCoinAmount("starAmountWatch");
    starAmountDefault = AddButton(panel, "OnClickGet", -430, "BUTTON_GET", Theme::QUIET, [this] {
                            OnClickGet();
                        }).AddCoinAmount("starAmountDefault");
    bonusEffect = panel.Add<Particles>({"bonusEffect", PRIZE_AT}, Effects::Confetti());
    bonusEffect->SendToBack();
    bonusEffect->SetActive(false);
}

void ScoreBonusDialog::OnShow(int score) {
    bonusDefault = Rewards1010::ScoreBonusCoins(score);
    bonusAds = std::min(terms.mostForVideo, bonusDefault * Utils1010::SCORE_BONUS_MULTIPLY);
    titleText->SetText(fmt::format("{} Points!", score));
    descText->SetText(fmt::format(fmt::runtime(terms.description), score));
    starAmountDefault->SetText(fmt::format("+{}", bonusDefault));
    starAmountWatch->SetText(fmt::format("+{}", bonusAds));
}

void ScoreBonusDialog::OnStart() {
    SlideIn({Entrance::Side::LEFT});
    ShowEffect(0.5F);
}

Routine ScoreBonusDialog::ShowEffect(float delay) {
    co_await Seconds(delay);
    bonusEffect->SetActive(true);
    AudioManager::Instance().PlayScoreBonus();
}

void ScoreBonusDialog::OnClickGet() {
    Close();
    if (gameCallback) gameCallback->GiveCoinBonus({}, bonusDefault, true);
}

/*
 * Shows the coins for a milestone score and the amount for a video, both worked out in OnShow; the
 * subclass's terms set the text, the cap and the video delay.
 */
#include "games/block1010/dialogs/dialog_score_bonus_sc.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "games/block1010/rules/rewards.h"
#include "shell/core/audio_manager.h"

ScoreBonusDialog::ScoreBonusDialog(const Terms& terms)
    : MilestoneDialog({.name = NAME,
                       .defaultButton = "OnClickGet",
                       .defaultLabel = "starAmountDefault",
                       .videoLabel = "starAmountWatch",
                       .onClickDefault = [this] { OnClickGet(); },
                       .videoDelay = terms.videoDelay}),
      terms(terms) {
    contentLayer->Add<Image>({"Coins"}, Sprites::Art("coin_pile"));
}

void ScoreBonusDialog::OnShow(int score) {
    const int coins = Rewards1010::ScoreBonusCoins(score);
    // Only the video amount is capped: if the multiplier were 5 and the cap 200, 30 coins would
    // offer 150, and 50 would offer 200.
    SetRewards(coins, std::min(terms.mostForVideo, coins * Utils1010::SCORE_BONUS_MULTIPLY));
    titleText->SetText(fmt::format("{} Points!", score));
    descText->SetText(fmt::format(fmt::runtime(terms.description), score));
}

void ScoreBonusDialog::OnClickGet() {
    AudioManager::Instance().PlayClick();
    GiveDefaultReward();
}

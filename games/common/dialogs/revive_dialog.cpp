/*
 * Runs the count-down in which a lost game can be revived. `OnShow` sets the price and the clock,
 * and `OnUpdate` runs it until time is up or a purchase stops it. Paying and reporting are
 * separate steps: `onBought` hears of the payment at once, while `gameCallback` hears of the
 * revive only from `Revive`, which then destroys the dialog.
 */
#include "games/common/dialogs/revive_dialog.h"

#include <algorithm>

#include "engine/engine.h"
#include "shell/core/game_config.h"
#include "shell/core/user_data.h"
#include "shell/ui/widgets/effects.h"

namespace {

constexpr int GIVE_UP_SHOWS_AT = 4;

int WholeSeconds(float seconds) {
    // Rounds up, so the label shows 8 for 7.2 seconds left and still 1 during the last second.
    return static_cast<int>(std::ceil(seconds));
}

}  // namespace

int ReviveDialog::PriceAfter(int revivesUsed) {
    constexpr int PRICE_REVIVE_BASE = 50;
    constexpr int MOST_DOUBLINGS = 20;
    // No revive gives 50, one gives 100, three give 400. The clamp keeps the shift valid: at 20
    // doublings the price is 52,428,800, which fits in an `int`, while 26 would overflow it.
    return PRICE_REVIVE_BASE << std::clamp(revivesUsed, 0, MOST_DOUBLINGS);
}

ReviveDialog::ReviveDialog(const Setup& setup)
    : VideoDialog({"ReviveDialog", {800, 960}, "REVIVE_TITLE", Theme::ALERT}), entrance(setup.entrance) {
    constexpr const char* RING = "Images/ui/progress_ring";
    Node& panel = *dialogTransform;

    auto& clock = panel.Add<Image>({"Clock", {0, 205}}, RING, Theme::WELL);
    progressImage = clock.Add<Image>({"progressImage"}, RING, Theme::COIN);
    progressImage->SetFillMethod(FillMethod::RADIAL);
    countDownText = clock.Add<Label>({"countDownText"}, "", Theme::TEXT_HUGE);
    AddText("Description", -30, 110, setup.textKey);

    btnWatch = AddVideoButton(panel, setup.watch.buttonName, -180, "BUTTON_REVIVE_FREE", setup.watch.onClick);
    btnCoin = AddButton(panel, setup.useCoins.buttonName, -345, "BUTTON_REVIVE", Theme::TOOL,
                        setup.useCoins.onClick);
    btnCoin->AddIcon("heart");
    coinNeedText = btnCoin->AddCoinAmount("coinNeedText");
    // Below the panel, which then has no gap while the button is still hidden.
    btnGiveUp =
        AddButton(panel, setup.giveUp.buttonName, -580, "BUTTON_GIVE_UP", Theme::QUIET, setup.giveUp.onClick);
}

void ReviveDialog::OnShow(int reviveTimeAd, int reviveTimeCoin) {
    coinNeed = PriceAfter(reviveTimeAd + reviveTimeCoin);
    coinNeedText->SetText("×" + std::to_string(coinNeed));
    timeLeft = GameConfig::REVIVE_COUNT_DOWN;
    countDownText->SetNumber(GameConfig::REVIVE_COUNT_DOWN);
    // Kept out of sight until the label reaches `GIVE_UP_SHOWS_AT`, so the player sees the two
    // offers first.
    btnGiveUp->SetScale(0);
    btnGiveUp->SetOpacity(0);
    SetUpdating(true);
}

void ReviveDialog::OnUpdate() {
    // A paid revive clears `canClick`. Without this stop the clock could run out during the wait
    // and give up a game that has just been paid for.
    if (!canClick) return;
    const int shown = WholeSeconds(timeLeft);
    timeLeft -= Engine::Current().DeltaTime();
    if (timeLeft <= 0) {
        OnTimeUp();
        return;
    }
    // The label changes only when the rounded second does: going from 7.01 to 6.99 turns 8 into 7,
    // and the frames between leave it alone.
    if (WholeSeconds(timeLeft) != shown) UpdateTimeLabel(WholeSeconds(timeLeft));
    progressImage->SetFill(timeLeft / GameConfig::REVIVE_COUNT_DOWN);
}

void ReviveDialog::UpdateTimeLabel(int seconds) {
    countDownText->SetNumber(seconds);
    Effects::PopIn(*countDownText, 0.2F);
    OnTick();
    if (seconds == GIVE_UP_SHOWS_AT) {
        btnGiveUp->SetScale(1);
        Effects::FadeIn(*btnGiveUp, 0.5F);
    }
}

bool ReviveDialog::PayCoins() {
    // With too few coins nothing changes and the clock runs on. After a success the caller still
    // has to call `Revive` or `DoRevive`, or the dialog stays open with its clock stopped.
    if (!UserData::UseCoin(coinNeed)) return false;
    canClick = false;
    if (onBought) onBought(true);
    return true;
}

void ReviveDialog::OnVideoReward() {
    if (onBought) onBought(false);
    DoRevive(false, REWARD_DELAY);
}

void ReviveDialog::Revive(bool useCoin) {
    if (gameCallback) gameCallback->OnRevived(useCoin);
    Destroy();
}

Routine ReviveDialog::DoRevive(bool useCoin, float delay) {
    co_await Seconds(delay);
    Revive(useCoin);
}

void ReviveDialog::DoGiveUp() {
    if (gameCallback) gameCallback->OnGiveUp();
    Destroy();
}

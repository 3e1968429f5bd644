// Out of moves: a revive, or the end of the game.

#include "games/number2048/controller/number_game_controller.h"
#include "games/number2048/dialogs/dialog_over_2048.h"
#include "games/number2048/dialogs/dialog_revive_2048.h"
#include "games/number2048/rules/number_game_config.h"
#include "services/umeng_manager.h"
#include "shell/core/audio_manager.h"
#include "shell/core/daily_task_utils.h"
#include "shell/core/game_config.h"

namespace {

constexpr float REVIVE_OFFER_DELAY = 0.5F;
/// As long as the cleared blocks take to flash away.
constexpr float REVIVE_SECONDS = 1;
constexpr float INTERSTITIAL_DELAY = 1.5F;
constexpr float GAME_OVER_DIALOG_DELAY = 1.8F;

}  // namespace

void NumberGameController::OnNoMove() {
    gamePaused = true;
    data.SetGameOver(true);
    data.FlushAllBlockStats();
    if (reviveTimeAd + reviveTimeCoin >= NumberGameConfig::MOST_REVIVES) {
        OnGiveUp();
    } else {
        ShowReviveDialog(REVIVE_OFFER_DELAY);
    }
}

Routine NumberGameController::ShowReviveDialog(float delay) {
    co_await Seconds(delay);
    AudioManager::Instance().PlayNoMove();
    auto& dialog = dialogLayer->Add<DialogRevive2048>();
    dialog.OnShow(reviveTimeAd, reviveTimeCoin);
    dialog.SetGameCallBack(this);
}

void NumberGameController::OnRevived(bool byCoin) {
    ++(byCoin ? reviveTimeCoin : reviveTimeAd);
    RefreshCoinAmount();
    AudioManager::Instance().PlayMagic();
    for (const auto& block : SettledBlocks()) {
        if (traits.reviveRows.Contains(block->GetRow())) Crush(*block);
    }
    data.SetGameOver(false);
    gamePaused = true;
    NextRound(REVIVE_SECONDS);
}

void NumberGameController::OnGiveUp() {
    ShowMessage("Game Over!");
    AudioManager::Instance().PlayGameOver();
    data.AddCompleteTime();
    DailyTaskUtils::AddDailyPlayedTime(GameConfig::GAME_DEFAULT);
    gamePaused = true;
    UmengManager::Instance().LevelDone(traits.analyticsLevel);
    ShowInterstitial(INTERSTITIAL_DELAY);
    ShowGameOverDialog(GAME_OVER_DIALOG_DELAY);
}

Routine NumberGameController::ShowGameOverDialog(float delay) {
    co_await Seconds(delay);
    auto& dialog = dialogLayer->Add<DialogOver2048>();
    dialog.OnShow(currentScore, data.GetBestScore(), statsListOfGame);
    dialog.SetGameCallBack(this);
    dialog.TakeCoinItem(*coinItem);
}

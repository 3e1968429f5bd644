/*
 * Gives the games that can be lost a common ending: the result is recorded, the daily count
 * raised, and an advert and the game-over dialog scheduled.
 */
#include "games/common/game_scene.h"

#include "games/common/dialogs/game_over_dialog.h"
#include "services/umeng_manager.h"
#include "shell/core/audio_manager.h"
#include "shell/core/daily_task_utils.h"
#include "shell/core/game_config.h"

namespace {

constexpr float INTERSTITIAL_DELAY = 1.5F;
constexpr float GAME_OVER_DIALOG_DELAY = 1.8F;

}  // namespace

void GameScene::ReportStart() const {
    UmengManager::Instance().LevelStart(analyticsLevel);
}

Routine GameScene::ShowNoMove(float delay) {
    AudioManager::Instance().PlayNoMove();
    ShowMessage("No move...");
    co_await Seconds(delay);
    FinishGame();
}

void GameScene::FinishGame() {
    RecordResult();
    DailyTaskUtils::AddDailyPlayedTime(GameConfig::GAME_DEFAULT);
    // Neither call is awaited, so both delays run from this moment: the dialog is due 0.3 seconds
    // after the advert, and the level is reported as done without waiting for them.
    ShowInterstitial(INTERSTITIAL_DELAY);
    ShowGameOverDialog(GAME_OVER_DIALOG_DELAY);
    UmengManager::Instance().LevelDone(analyticsLevel);
}

void GameScene::Connect(GameOverDialog& dialog) {
    dialog.SetGameCallBack(this);
    dialog.TakeCoinItem(*coinItem);
}

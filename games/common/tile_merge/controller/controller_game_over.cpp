#include "games/common/dialogs/game_over_dialog.h"
#include "games/common/dialogs/revive_dialog.h"
#include "games/common/tile_merge/controller/controller.h"
#include "games/common/tile_merge/rules/constants.h"
#include "services/umeng_manager.h"
#include "shell/core/audio_manager.h"
#include "shell/core/daily_task_utils.h"
#include "shell/core/game_config.h"

namespace TileMerge {
namespace {

constexpr float NO_MOVE_SECONDS = 0.5F;
/// Both counted from the end of that wait.
constexpr float INTERSTITIAL_DELAY = 1.5F;
constexpr float GAME_OVER_DIALOG_DELAY = 1.8F;

}  // namespace

bool Controller::IsGameOver() const {
    const PieceView* shape = GetShapeByIndex(TRAY_SLOT);
    return !guideMode && !(shape && shape->IsEnabled());
}

int Controller::GetReviveTimeLeft() const {
    return CommonConstants::REVIVE_TIME - coinReviveTime - adReviveTime;
}

void Controller::CheckGameOver() {
    if (!IsGameOver()) {
        EnableUserOp();
        return;
    }
    canOperate = false;
    setup.data.SetGameOver(true);
    if (!HasReviveQuota()) {
        OnGiveUp();
    } else if (!dialogLayer->Find("ReviveDialog")) {
        ShowReviveDialog();
    }
}

void Controller::ShowReviveDialog() {
    ReviveDialog& dialog = AddReviveDialog();
    dialog.SetGameCallBack(this);
    dialog.OnShow(adReviveTime, coinReviveTime);
}

void Controller::OnRevived(bool useCoin) {
    ++(useCoin ? coinReviveTime : adReviveTime);
    SaveRefreshTime();
    RefreshCoinAmount();
    DoReviveExplosion();
}

Routine Controller::AfterRevive() {
    // In one commit, so that the saved game is either lost or revived in full.
    setup.data.SetGameOver(false);
    setup.data.SetCurrentScore(currentScore);
    SaveBoardAndShape();

    co_await EndOfFrame();
    SolutionCheckForShapes();
    canOperate = true;
}

void Controller::OnGiveUp() {
    canOperate = false;
    PutBack();
    setup.data.ClearGameData();
    AudioManager::Instance().PlayNoMove();
    ShowNoMove(NO_MOVE_SECONDS);
}

Routine Controller::ShowNoMove(float delay) {
    AudioManager::Instance().PlayNoMove();
    ShowMessage("No move...");

    co_await Seconds(delay);
    RaiseBestScore();
    DailyTaskUtils::AddDailyPlayedTime(GameConfig::GAME_DEFAULT);
    ShowInterstitial(INTERSTITIAL_DELAY);
    ShowGameOverDialog(GAME_OVER_DIALOG_DELAY);
    UmengManager::Instance().LevelDone(ANALYTICS_LEVEL);
}

Routine Controller::ShowGameOverDialog(float delay) {
    co_await Seconds(delay);
    setup.data.AddCompleteTime();
    GameOverDialog& dialog = AddGameOverDialog();
    dialog.OnShow(currentScore, setup.data.GetBestScore());
    dialog.SetGameCallBack(this);
    dialog.TakeCoinItem(*coinItem);
    OnGameOverDialogShown();
}

}  // namespace TileMerge

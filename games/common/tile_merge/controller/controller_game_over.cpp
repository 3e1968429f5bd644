/*
 * Settles what happens when the tray holds nothing that fits. CheckGameOver turns input off and
 * offers a revive while any are left, or else gives the game up. A bought revive is stored by
 * SaveRevivedGame ahead of its show; OnRevived then counts it and starts the explosion, and
 * AfterRevive hands input back. OnGiveUp clears the save, and GiveRefresh refuses from then on.
 */
#include <algorithm>

#include "games/common/dialogs/game_over_dialog.h"
#include "games/common/dialogs/revive_dialog.h"
#include "games/common/tile_merge/controller/controller.h"
#include "games/common/tile_merge/rules/constants.h"
#include "shell/core/audio_manager.h"
#include "shell/core/saturating.h"

namespace TileMerge {

bool Controller::IsGameOver() const {
    const PieceView* shape = GetShapeByIndex(TRAY_SLOT);
    // An empty tray counts as over too; the flag is as fresh as the last SolutionCheckForShapes.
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
    // If the player quits with the offer open, OnStart finds this and clears the game.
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
    dialog.SetOnBought([this](bool useCoin) { SaveRevivedGame(useCoin); });
    dialog.OnShow(adReviveTime, coinReviveTime);
}

void Controller::SaveRevivedGame(bool useCoin) {
    const std::vector<Coords> cleared = setup.geometry.BlastCells(setup.reviveCell);
    std::vector<Tile> tiles = GetBoard().Tiles();
    std::erase_if(tiles, [&](const Tile& tile) { return std::ranges::count(cleared, tile.cell) > 0; });
    // Goes to the store alone; currentScore itself is not raised here.
    const int score = SaturatingAdd(currentScore, setup.revivePoints);

    MergeGameData& data = setup.data;
    data.SaveBoardInfo(ToBoardInfo(tiles));
    data.SetCurrentScore(score);
    data.SetBestScore(score);
    data.SetGameOver(false);
    if (useCoin) {
        // OnRevived raises the counter later. From 0, this stores 1, then OnRevived makes the
        // counter 1 and stores 1 again.
        data.SetReviveTimeCoin(coinReviveTime + 1);
    } else {
        data.SetReviveTimeAd(adReviveTime + 1);
    }
}

void Controller::OnRevived(bool useCoin) {
    ++(useCoin ? coinReviveTime : adReviveTime);
    SaveRefreshTime();
    RefreshCoinAmount();
    DoReviveExplosion(setup.reviveCell);
}

Routine Controller::AfterRevive() {
    setup.data.SetGameOver(false);
    setup.data.SetCurrentScore(currentScore);
    SaveBoardAndShape();

    co_await EndOfFrame();
    SolutionCheckForShapes();
    // Also shows a refresh that came in during the revive.
    EnableUserOp();
}

void Controller::OnGiveUp() {
    canOperate = false;
    givenUp = true;
    refreshPending = false;
    PutBack();
    setup.data.ClearGameData();
    AudioManager::Instance().PlayNoMove();
    ShowNoMove();
}

Routine Controller::ShowGameOverDialog(float delay) {
    co_await Seconds(delay);
    setup.data.AddCompleteTime();
    GameOverDialog& dialog = AddGameOverDialog();
    dialog.OnShow(currentScore, setup.data.GetBestScore());
    Connect(dialog);
    OnGameOverDialogShown();
}

}  // namespace TileMerge

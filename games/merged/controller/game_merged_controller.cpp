/*
 * Fits the shared tile-merge controller to the square board: the constructor supplies its rules
 * and nodes, and the overrides supply this game's views, dialogs and pieces. The refresh runs
 * through several calls: a click asks for a video, the video's completion calls `GrantRefresh`,
 * and that changes the piece, counts the use and redraws the label. The merges themselves are
 * handled by the class's turn methods.
 */
#include "games/merged/controller/game_merged_controller.h"

#include "games/merged/data/data_merged_utils.h"
#include "games/merged/dialogs/merged_dialogs.h"
#include "games/merged/layout.h"
#include "games/merged/rules/guide_merged_utils.h"
#include "games/merged/rules/shape_merged_utils.h"
#include "games/merged/views/merged_block_sc.h"
#include "games/merged/views/merged_grid_sc.h"
#include "games/merged/views/merged_shape_sc.h"
#include "shell/core/audio_manager.h"
#include "shell/core/scene_controller.h"
#include "shell/ui/rewarded_video.h"

using namespace GameMerged;

GameMergedController::GameMergedController()
    : Controller({.geometry = UtilsMerged::GetGeometry(),
                  .guide = GuideMergedUtils::GetScript(),
                  .data = DataMergedUtils::Data(),
                  .restoreGame = UtilsMerged::restoreGame(),
                  .snapDistance = UtilsMerged::BLOCK_SIZE / 2,
                  .smallestPraisedCombo = 4,
                  .hashStride = 17,
                  .reviveCell = {2, 2},
                  .revivePoints = 0}) {
    // The base has to be constructed first, since the nodes are built under its `content`. The
    // handlers capture `this`, so the buttons must not outlive the controller.
    const MergedLayout nodes =
        BuildLayout(*content, {.player = this,
                               .onClickOptions = [this] { OnClickOptions(); },
                               .onClickDailyTask = [this] { OnClickDailyTask(); },
                               .onClickWatchRefresh = [this] { OnClickWatchRefresh(); }});
    // The base works with the common nodes; the refresh button and the coin layer are this class's
    // own to keep.
    SetLayout(nodes.common);
    refreshBtn = nodes.refreshBtn;
    coinLayer = nodes.coinLayer;
}

void GameMergedController::OnStart() {
    // The base starts first, so that the label shows the number of refreshes as it stands after
    // the start.
    Controller::OnStart();
    UpdateRefreshLabel();
}

TileMerge::CellView& GameMergedController::AddGridView(Node& layer, const Placement& placement) {
    return layer.Add<MergedGridSc>(placement);
}

TileMerge::TileView& GameMergedController::AddBlockView(Node& layer, const Placement& placement) {
    return layer.Add<MergedBlockSc>(placement);
}

TileMerge::PieceView& GameMergedController::AddShapeView(Node& layer, const Placement& placement) {
    return layer.Add<MergedShapeSc>(placement, this);
}

ReviveDialog& GameMergedController::AddReviveDialog() {
    return dialogLayer->Add<DialogMergedRevive>();
}

GameOverDialog& GameMergedController::AddGameOverDialog() {
    return dialogLayer->Add<DialogOverMerged>();
}

GuideDoneDialog& GameMergedController::AddGuideDoneDialog() {
    return dialogLayer->Add<DialogGuideDoneMerged>();
}

void GameMergedController::Deal(TileMerge::PieceView& shape) {
    const ShapeMergedInfo info = ShapeMergedUtils::GetRandomShape2Fill();
    // One number is drawn for each cell of the shape, so a pair gets two and a single tile gets
    // one.
    shape.InitShapeInfo(info.shapeID, GenerateNumbers(static_cast<int>(info.coordsList.size())),
                        TileMerge::TRAY_SLOT);
}

void GameMergedController::PlayDropSound() const {
    AudioManager::Instance().PlayShoot();
}

void GameMergedController::UpdateRefreshLabel() {
    // With no refresh left the button disappears. Its label is still written, so it is right
    // whenever the button returns.
    refreshBtn->SetActive(GetRefreshTimeLeft() > 0);
    refreshBtn->Get<Label>("Count").SetText("×" + std::to_string(GetRefreshTimeLeft()));
}

void GameMergedController::OnClickWatchRefresh() {
    // The order counts: a video is requested only while the player can operate. If one is shown,
    // the click ends here and the reward follows through `OnAdComplete`; the message appears only
    // when none could be shown.
    if (!CanOperate() || TryShowRewardedAd(this)) return;
    AudioManager::Instance().PlayClick();
    ShowMessage("Ads not ready!");
}

// A video takes some frames to open, in which the player may have begun a move.
void GameMergedController::GrantRefresh() {
    // A refresh that could not be given is neither counted nor saved, so it costs the player none
    // of the remaining ones.
    if (!GiveRefresh()) return;
    ++refreshTime;
    SaveRefreshTime();
    UpdateRefreshLabel();
}

void GameMergedController::GiveCoinBonus(Vec2 worldPos, int amount, bool /*showAdsOnComplete*/) {
    coinLayer->Send(worldPos, amount, *coinItem);
}

void GameMergedController::OnBonusDialogClosed(int /*starRewardAmount*/) {
    CallAfter(
        1, [this] { CheckGameOver(); }, "CheckGameOver");
}

void GameMergedController::OnRestart() {
    AudioManager::Instance().PlayClick();
    SceneController::GotoGameMerged(false);
}

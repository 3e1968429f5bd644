/*
 * Fits the shared tile-merge controller to the hexagon game. The constructor hands the base its
 * settings, builds the layout with callbacks into this object, and keeps the few nodes that the
 * base does not manage. The overrides then supply hexagon views, dialogs, dealt pieces and sounds
 * whenever the base asks for them. Levels start from the stored values once the base has started.
 */
#include "games/zanth/controller/game_zanth_controller.h"

#include "games/common/tile_merge/rules/dealing.h"
#include "games/zanth/data/data_hex_utils.h"
#include "games/zanth/dialogs/dialog_level_up.h"
#include "games/zanth/dialogs/hex_dialogs.h"
#include "games/zanth/rules/shape_zanth_utils.h"
#include "games/zanth/rules/tutorial_zanth_utils.h"
#include "games/zanth/views/hex_grid_sc.h"
#include "games/zanth/views/hex_shape_sc.h"
#include "services/ads_manager.h"
#include "shell/core/audio_manager.h"
#include "shell/core/scene_controller.h"

using namespace GameZanth;

// What differs between merge games goes to the base as plain values. The revive is given the same
// EXPLOSION_POINTS that Explode adds to the score, so the two agree.
GameZanthController::GameZanthController()
    : Controller({.geometry = UtilsHex::GetGeometry(),
                  .guide = TutorialZanthUtils::GetScript(),
                  .data = DataHexUtils::Data(),
                  .restoreGame = UtilsHex::restoreGame(),
                  .snapDistance = UtilsHex::HEX_WIDTH / 2.0F,
                  .smallestPraisedCombo = 3,
                  .hashStride = 31,
                  .reviveCell = UtilsHex::CENTRE_CELL,
                  .revivePoints = EXPLOSION_POINTS}) {
    // The callbacks hold a bare pointer to this controller, so the nodes must not call them after
    // it is gone.
    const ZanthLayout nodes =
        BuildLayout(*content, {.player = this,
                               .onClickOptions = [this] { OnClickOptions(); },
                               .onClickDailyTask = [this] { OnClickDailyTask(); },
                               .onClickCoinItem = [this] { OnClickCoinItem(); },
                               .onClickWatchCoin = [this] { OnClickWatchCoin(); },
                               .onClickGoodsKnock = [this] { OnClickGoodsKnock(); },
                               .onClickGoodsSwap = [this] { OnClickGoodsSwap(); },
                               .goods = {.canOperate = [this] { return CanUseGoods(); },
                                         .onTouch = [this](Coords cell) { OnGoodsTouchOn(cell); },
                                         .onCancel = [this] { OnCancelGoods(); }}});
    SetLayout(nodes.common);
    levelBar = nodes.levelBar;
    textComboCorner = nodes.textComboCorner;
    useGoodsLayer = nodes.useGoodsLayer;
}

void GameZanthController::OnStart() {
    Controller::OnStart();
    InitLevelInfo();
}

void GameZanthController::InitLevelInfo() {
    // This is the working copy. Merges add to it during a turn, and CheckUserLevelUp writes it
    // back at the end.
    experience = {DataHexUtils::GetLevel(), DataHexUtils::GetExp()};
    levelBar->Show(experience);
}

// Acts on the return to the app, not on leaving it. A return from an advert uses up the playingAds
// flag, and any other return opens the options, unless the game is over or a dialog is already
// open.
void GameZanthController::OnApplicationPause(bool paused) {
    if (paused || IsGameOver() || IsDialogOpen()) return;
    if (playingAds) {
        playingAds = false;
    } else {
        OnClickOptions();
    }
}

TileMerge::CellView& GameZanthController::AddGridView(Node& layer, const Placement& placement) {
    return layer.Add<HexGridSc>(placement);
}

// The boosters cast tiles from the board to HexBlockSc, so tiles added here must be of that type.
TileMerge::TileView& GameZanthController::AddBlockView(Node& layer, const Placement& placement) {
    return layer.Add<HexBlockSc>(placement);
}

TileMerge::PieceView& GameZanthController::AddShapeView(Node& layer, const Placement& placement) {
    return layer.Add<HexShapeSc>(placement, this);
}

// This dialog and the two below go into dialogLayer, the layer that OnGameOverDialogShown searches
// for level-up dialogs.
ReviveDialog& GameZanthController::AddReviveDialog() {
    return dialogLayer->Add<DialogHexRevive>();
}

GameOverDialog& GameZanthController::AddGameOverDialog() {
    return dialogLayer->Add<DialogHexOver>();
}

GuideDoneDialog& GameZanthController::AddGuideDoneDialog() {
    return dialogLayer->Add<DialogHexTutorialDone>();
}

void GameZanthController::OnGameOverDialogShown() {
    constexpr Vec2 COUNTER_LIFT{0, 50};
    // The lift is relative to the present position, so a second call would raise the counter by
    // another 50 units.
    coinItem->SetWorldPosition(coinItem->WorldPosition() + COUNTER_LIFT);
    // The game-over dialog only leads out of the scene, so a reward that it covered would be lost.
    for (const auto& levelUp : dialogLayer->Children<DialogLevelUp>()) {
        levelUp->BringToFront();
    }
}

void GameZanthController::Deal(TileMerge::PieceView& shape) {
    // The shape is drawn at random, while its numbers come from a list worked out from the present
    // board, so the board must be up to date before a piece is dealt.
    shape.InitShapeRandomNumber(ShapeZanthUtils::GetRandomShape2Fill().shapeID,
                                TileMerge::GetAvailablePowerList(GetBoard()), TileMerge::TRAY_SLOT);
}

void GameZanthController::PlayDropSound() const {
    AudioManager::Instance().PlayPutHex();
}

void GameZanthController::OnClickCoinItem() {
    AudioManager::Instance().PlayClick();
    ShowWatchDialog();
}

void GameZanthController::OnClickWatchCoin() {
    // A click is ignored while the player may not operate the board.
    if (CanOperate()) WatchCoinVideo();
}

void GameZanthController::OnCoinBonusComplete(bool showAds) {
    if (showAds) AdsManager::Instance().ShowInterstitial();
}

void GameZanthController::OnRestart() {
    AudioManager::Instance().PlayClick();
    SceneController::GotoGameZanth(false);
}

/*
 * Sets up the shooting variant of the number game and decides when play may go on. The constructor
 * gives the shared controller a constant table of traits, then ties touches, boosters and coin
 * buttons to this class as the layout is built. On a restored game, Resume refills the launcher
 * and, if a booster's turn was cut short, runs its chain again. `gamePaused` blocks shots, while
 * `held` keeps that pause in place when dialogs close. Every path that wants to resume goes
 * through ResumeIfFree, which checks both the hold and open dialogs.
 */
#include "games/number2048/controller/shoot2048_controller.h"

#include "games/number2048/data/data_shoot_utils.h"
#include "games/number2048/rules/shoot2048_utils.h"
#include "shell/core/scene_controller.h"

namespace {

constexpr IntRange POWERS{1, NumberBoard::HIGHEST_POWER};
/// The power in the launcher, and the next.
constexpr std::array NEXT_INFO_FORM{POWERS, POWERS};
// Each entry is a cell, row before column, and then a power: the first is power 1 at row 6, column
// 1. The guide's first move shoots an equal power 1 up that column.
constexpr std::array<BoardBlock, 4> GUIDE_BOARD{{{{6, 1}, 1}, {{6, 3}, 2}, {{5, 3}, 5}, {{4, 3}, 6}}};

/// Time to see the board before an interrupted turn goes on.
constexpr float RESUMED_TURN_WAIT = 0.5F;

bool IsBoardFull(const Blocks& board) {
    return NumberBoard::IsFull(board, Shoot2048Config::SHAPE);
}

constexpr NumberGameTraits TRAITS{
    .objectName = "Shoot2048Controller",
    .analyticsLevel = 1,
    .shape = Shoot2048Config::SHAPE,
    .cellPosition = Shoot2048Utils::GetBlockPos,
    .gravitySeconds = Shoot2048Config::TIME_DROP_DURING,
    .gravityWait = 0.2F,
    .newBlocks = Shoot2048Config::NEW_BLOCKS,
    .isLost = IsBoardFull,
    .nextInfoForm = NEXT_INFO_FORM,
    .dailyPowers = {11, 13},
    .reviveRows = {0, 2},
    .guideBoard = GUIDE_BOARD,
    .guideInfo = {{{.col = 1, .power = 1}, {.col = 2, .power = 2}, {.col = 2, .power = 4}}},
    .guideHandRow = 1,
};

}  // namespace

Shoot2048Controller::Shoot2048Controller() : NumberGameController(TRAITS, DataShootUtils::Data()) {
    NumberHandlers handlers = Handlers({.onChangeCol = [this](int col) { OnChangeCol(col); },
                                        .onRelease = [this](int col) { OnReleaseHand(col); }});
    handlers.onClickCoinItem = [this] { OnClickCoinItem(); };
    const GoodsHandlers goods{.onClickUndo = [this] { OnClickGoodsUndo(); },
                              .onClickKnock = [this] { OnClickGoodsKnock(); },
                              .onClickSwap = [this] { OnClickGoodsSwap(); },
                              .onClickWatchCoin = [this] { OnClickWatchCoin(); },
                              .onCancel = [this] { OnCancelGoods(); },
                              .onTap = [this](Coords cell) { OnGoodsTouchOn(cell); }};
    own = BuildShootLayout(*content, handlers, goods, nodes);
    UseLayout();
}

void Shoot2048Controller::OnStart() {
    // The undo block is not part of the restored state, so the button starts out disabled.
    NumberGameController::OnStart();
    UpdateUndoButton();
}

bool Shoot2048Controller::WantsRestore() const {
    return Shoot2048Utils::restoreGame();
}

void Shoot2048Controller::PlaceCurrentBlock(int power) {
    currentBlock = AddBlockView(*own.currentBlockContainer);
    // With no cell and the status DROPPING, the block is not part of the board, yet PlayableBlock
    // accepts it.
    currentBlock->InitBlock(power, BlockView::NOWHERE, BlockView::NOWHERE, BlockStatus::DROPPING);
    currentBlock->SetPriority(CombinePriority::DROP_BY_USER);
}

std::vector<int> Shoot2048Controller::NextInfo(int power, int powerAfter) const {
    return {power, powerAfter};
}

void Shoot2048Controller::Resume(std::vector<int> nextInfo, std::vector<Coords> cellsToSettle) {
    // An empty list means that no powers were saved, so both are drawn. Otherwise it must hold two
    // values: the launcher's power and the next.
    if (nextInfo.empty()) nextInfo = {GeneratePower(), GeneratePower()};
    PlaceCurrentBlock(nextInfo[0]);
    nextPower = nextInfo[1];

    if (!cellsToSettle.empty()) {
        // Keeps the player from shooting until OnRoundEnd releases the game. The launcher block is
        // still DROPPING then, so SpawnBlock leaves it in place.
        Hold();
        StartGoodsTurn(std::move(cellsToSettle), RESUMED_TURN_WAIT);
        DataShootUtils::GetUnsettledTurn().Resume();
    }
}

// The game is saved as a booster's turn begins, and again once it is over.
void Shoot2048Controller::OnSave() {
    DataShootUtils::GetUnsettledTurn().SaveUnsettledCells(unsettledCells);
}

void Shoot2048Controller::OnRestart() {
    SceneController::GotoGameShoot2048(false);
}

void Shoot2048Controller::OnRefreshNextBuff(bool byCoin) {
    NumberGameController::OnRefreshNextBuff(byCoin);
    ResumeIfFree();
}

void Shoot2048Controller::OnCoinBonusComplete(bool showAds) {
    if (showAds) ShowInterstitial(0);
    ResumeGame(0);
}

void Shoot2048Controller::OnApplicationPause(bool paused) {
    // Only a return to the app during play matters, not the moment of leaving it.
    if (paused || !IsInPlay()) return;
    // Coming back from an ad clears the flag and opens nothing. Any other return opens the
    // options.
    if (!std::exchange(playingAds, false)) OnClickOptions();
}

void Shoot2048Controller::Hold() {
    held = true;
    gamePaused = true;
}

void Shoot2048Controller::Release() {
    held = false;
    ResumeIfFree();
}

void Shoot2048Controller::ResumeIfFree() {
    // Safe to call too early: while a hold or a dialog remains it does nothing, and the later
    // Release or dialog close tries again.
    if (!held && !IsDialogOpen()) gamePaused = false;
}

Routine Shoot2048Controller::ResumeGame(float delay) {
    co_await Seconds(delay);
    ResumeIfFree();
}

/*
 * Sets up the falling-block game and decides when it runs. The constructor hands the shared
 * controller its traits, builds the layout into `nodes` and `own`, and only then calls
 * `UseLayout`, which copies handles out of `nodes`. A plain start, a resumed game, a closed
 * dialog, a revive and a bonus all lead to the tap-to-play layer, and `gamePaused` holds until it
 * is tapped. `nextBlockCol` carries the column from one block to the next.
 */
#include "games/number2048/controller/drop2048_controller.h"

#include "games/number2048/data/data_drop2048_utils.h"
#include "games/number2048/rules/drop2048_utils.h"
#include "games/number2048/views/number_drop.h"
#include "services/ads_manager.h"
#include "shell/core/scene_controller.h"

namespace {

constexpr int TOP_ROW = Drop2048Config::ROW_COUNT - 1;
constexpr IntRange POWERS{1, NumberBoard::HIGHEST_POWER};
/// The falling block's power, its column, and the next power.
constexpr std::array NEXT_INFO_FORM{POWERS, IntRange{0, Drop2048Config::COL_COUNT - 1}, POWERS};
// The scripted moves build on these two blocks: the first drops a 1 in column 2, beside the 1 in
// column 1, and the second a 2 in column 3, beside the 2 in column 4.
constexpr std::array<BoardBlock, 2> GUIDE_BOARD{{{{0, 1}, 1}, {{0, 4}, 2}}};

/// Time to see what a revive or the show-next bonus has brought.
constexpr float EFFECT_SECONDS = 1;

bool ReachesTopRow(const Blocks& board) {
    return NumberBoard::GetMaxRowOnBoard(board) == TOP_ROW;
}

// The chain waits 0.25 s for a gravity move of 0.1 s, so the blocks have come to rest before its
// next step.
constexpr NumberGameTraits TRAITS{
    .objectName = "GameController",
    .analyticsLevel = 2,
    .shape = Drop2048Config::SHAPE,
    .cellPosition = Drop2048Utils::GetBlockPos,
    .gravitySeconds = 0.1F,
    .gravityWait = 0.25F,
    .newBlocks = Drop2048Config::NEW_BLOCKS,
    .isLost = ReachesTopRow,
    .nextInfoForm = NEXT_INFO_FORM,
    .dailyPowers = {9, 12},
    .reviveRows = {3, TOP_ROW},
    .guideBoard = GUIDE_BOARD,
    .guideInfo = {{{.col = 2, .power = 1}, {.col = 3, .power = 2}, {.col = 2, .power = 4}}},
    .guideHandRow = 3,
};

}  // namespace

Drop2048Controller::Drop2048Controller() : NumberGameController(TRAITS, DataDrop2048Utils::Data()) {
    const NumberHandlers handlers = Handlers({.onChangeCol = [this](int col) { OnChangeCol(col); },
                                              .onRelease = [this](int col) { DoDropNumber(col); }});
    own = BuildDropLayout(
        *content, handlers, [this] { OnTapPauseLayer(); }, nodes);
    UseLayout();
}

bool Drop2048Controller::WantsRestore() const {
    return Drop2048Utils::restoreGame();
}

BlockView& Drop2048Controller::AddBlockView(Node& parent) {
    return parent.Add<NumberDrop>();
}

// The row stays `NOWHERE` until the block lands. The position has to be set before `SteerTo`,
// which compares the block's height with that of the landing cell.
void Drop2048Controller::PlaceCurrentBlock(int power) {
    currentBlock = AddBlockView(*nodes.blockLayer);
    currentBlock->InitBlock(power, nextBlockCol, BlockView::NOWHERE, BlockStatus::DROPPING);
    currentBlock->SetPriority(CombinePriority::DROP_BY_USER);
    currentBlock->SetPosition(own.spawnLayer->Position() - nodes.blockLayer->Position());
    SteerTo(nextBlockCol);
}

// The order must match `NEXT_INFO_FORM` and the indices in `Resume`. Saving the steered column
// lets a resumed block start above it, not above the last landing.
std::vector<int> Drop2048Controller::NextInfo(int power, int powerAfter) const {
    return {power, target.col, powerAfter};
}

void Drop2048Controller::OnSave() {
    DataDrop2048Utils::SetPlaySeconds(playedTime);
}

// An empty `nextInfo` is filled with two drawn powers and the current column. `nextBlockCol` must
// be set before `PlaceCurrentBlock`, which places and steers by it, and the played time before the
// speed bar, which is computed from it.
void Drop2048Controller::Resume(std::vector<int> nextInfo, std::vector<Coords> /*unsettledCells*/) {
    if (nextInfo.empty()) nextInfo = {GeneratePower(), nextBlockCol, GeneratePower()};
    nextBlockCol = nextInfo[1];
    PlaceCurrentBlock(nextInfo[0]);
    nextPower = nextInfo[2];

    playedTime = DataDrop2048Utils::GetPlaySeconds();
    UpdateSpeedBar();
    UpdateRedLine();
    ShowTap2PlayPanel();
}

void Drop2048Controller::OnDialogClosed() {
    if (!IsDialogOpen()) ShowTap2PlayPanel();
}

void Drop2048Controller::OnRestart() {
    SceneController::GotoGameDrop2048(false);
}

void Drop2048Controller::OnRevived(bool byCoin) {
    NumberGameController::OnRevived(byCoin);
    ShowTap2PlayPanelAfter(EFFECT_SECONDS);
}

void Drop2048Controller::OnRefreshNextBuff(bool byCoin) {
    NumberGameController::OnRefreshNextBuff(byCoin);
    ShowTap2PlayPanelAfter(EFFECT_SECONDS);
}

void Drop2048Controller::GiveCoinBonus(Vec2 worldPos, int amount, bool showAdsOnComplete) {
    gamePaused = true;
    CallAfter(nodes.coinEffectLayer->Send(worldPos, amount, *coinItem),
              [this, showAdsOnComplete] { OnCoinBonusComplete(showAdsOnComplete); });
}

void Drop2048Controller::OnCoinBonusComplete(bool defaultReward) {
    ShowTap2PlayPanel();
    if (defaultReward) AdsManager::Instance().ShowInterstitial();
}

// Acts on the return to the foreground. `IsInPlay` rules out a lost game and an open dialog, and
// `PauseForDialog` a game that is already paused.
void Drop2048Controller::OnApplicationPause(bool paused) {
    if (!paused && IsInPlay()) OnClickOptions();
}

void Drop2048Controller::ShowTap2PlayPanel() {
    gamePaused = true;
    own.pauseLayer->Show();
}

void Drop2048Controller::ShowTap2PlayPanelAfter(float delay) {
    CallAfter(delay, [this] { ShowTap2PlayPanel(); });
}

void Drop2048Controller::OnTapPauseLayer() {
    own.pauseLayer->Hide();
    gamePaused = false;
}

/*
 * Starts, restores and saves a number game, and opens its dialogs. `OnStart` loads the bonus
 * before it chooses between a saved game and a new one, because both paths ask whether the bonus
 * is running. A continued game gets its blocks, score and counts back and leaves the blocks to
 * come to `Resume`. A new one passes through the guide, the bonus offer or a plain start to
 * `NextRound`. The buttons that open a dialog go through `PauseForDialog`, which turns them away
 * during a pause or the guide.
 */
#include "games/number2048/controller/number_game_controller.h"

#include "games/number2048/dialogs/dialog_next_buff_2048.h"
#include "services/ads_manager.h"
#include "shell/core/audio_manager.h"

NumberGameController::NumberGameController(const NumberGameTraits& traits, NumberGameData& data)
    : GameScene(traits.objectName, traits.analyticsLevel), data(data), traits(traits) {
    data.InitUserData();
    SetUpdating(true);
}

NumberHandlers NumberGameController::Handlers(ColumnTouch::Handlers touch) {
    return {.touch = std::move(touch),
            .onClickOptions = [this] { OnClickOptions(); },
            .onClickDailyTask = [this] { OnClickDailyTask(); },
            .onClickShowNext = [this] { OnClickShowNext(); }};
}

void NumberGameController::UseLayout() {
    coinItem = nodes.coinItem;
    dailyBadge = nodes.dailyBadge;
}

void NumberGameController::OnStart() {
    AdsManager::Instance().ShowBanner();
    AdsManager::Instance().HideBannerRect();
    LoadNextBuff();
    if (HasShowNextBuff()) nodes.nextSection->Uncover();
    nodes.nextSection->StartButtonAnimation();
    ReportStart();

    auto saved =
        WantsRestore() ? SavedNumberGame::Load(data, traits.shape, traits.nextInfoForm) : std::nullopt;
    // A saved board that is already lost would leave the player no move, so it gives way to a new
    // game.
    if (saved && !traits.isLost(saved->board)) {
        ContinueGame(*std::move(saved));
    } else {
        StartNewGame();
    }
    RefreshCoinAmount();
    RefreshDailyProgress();
    UpdateScoreLabel();
}

void NumberGameController::OnUpdate() {
    if (!guideMode) CountDownNextBuff();
}

// The offer needs two completed games and no running bonus; after only one, the start is plain.
// `NextRound` follows in every case, even with the offer's dialog open. A game that begins with
// the guide is not counted by `AddPlayTimes`.
void NumberGameController::StartNewGame() {
    constexpr int GAMES_BEFORE_OFFER = 2;
    data.ClearGameData();
    if (data.IsGuideComplete()) {
        data.AddPlayTimes();
        if (!HasShowNextBuff() && data.GetCompleteTime() >= GAMES_BEFORE_OFFER) {
            OnClickShowNext();
        } else {
            OnPlainStart();
        }
    } else {
        StartGuide();
    }
    NextRound(0);
}

// The blocks must be back before `Resume`, which may look for a landing cell among them. The
// preview comes last, since it shows the `nextPower` that `Resume` restores.
void NumberGameController::ContinueGame(SavedNumberGame saved) {
    PutOnBoard(saved.board);
    currentScore = saved.score;
    reviveTimeAd = saved.reviveTimeAd;
    reviveTimeCoin = saved.reviveTimeCoin;
    statsListOfGame = std::move(saved.stats);
    Resume(std::move(saved.nextInfo), std::move(saved.unsettledCells));
    if (HasShowNextBuff()) ShowNextBlock();
}

void NumberGameController::PutOnBoard(std::span<const BoardBlock> blocks) {
    for (const auto& [cell, power, priority] : blocks) {
        BlockView& block = AddBlockView(*nodes.blockLayer);
        block.InitBlock(power, cell.col, cell.row, BlockStatus::ON_BOARD);
        block.SetPosition(traits.cellPosition(cell.row, cell.col));
    }
    maxPowerOnBoard = NumberBoard::GetMaxPowerOnBoard(Board());
}

SavedNumberGame NumberGameController::Snapshot(int power, int powerAfter) const {
    return {.board = Board(),
            .nextInfo = NextInfo(power, powerAfter),
            .score = currentScore,
            .reviveTimeAd = reviveTimeAd,
            .reviveTimeCoin = reviveTimeCoin,
            .stats = statsListOfGame,
            .unsettledCells = {}};
}

void NumberGameController::Save(const SavedNumberGame& game) {
    game.Save(data);
    OnSave();
}

// The state is read after the wait, so changes made later in the same frame are saved too. With no
// current block, power 1 is stored in its place.
Routine NumberGameController::SaveBoardInfo() {
    co_await EndOfFrame();
    Save(Snapshot(currentBlock ? currentBlock->GetPower() : 1, nextPower));
}

void NumberGameController::UpdateScoreLabel() {
    nodes.scoreBoard->ShowScore(currentScore);
    nodes.scoreBoard->ShowBest(data.GetBestScore());
}

// The pause is set before the caller adds its dialog, so a second click is refused at once. On
// false the caller must open nothing.
bool NumberGameController::PauseForDialog() {
    if (gamePaused || guideMode) return false;
    gamePaused = true;
    AudioManager::Instance().PlayDialogOpen();
    return true;
}

void NumberGameController::OnClickOptions() {
    if (PauseForDialog()) OpenOptionsDialog("OptionsDialog");
}

void NumberGameController::OnClickDailyTask() {
    if (PauseForDialog()) OpenDailyDialog();
}

void NumberGameController::OnClickShowNext() {
    if (PauseForDialog()) dialogLayer->Add<DialogNextBuff2048>().SetGameCallBack(this);
}

void NumberGameController::OnClickTask() {
    if (!gamePaused && !guideMode) AudioManager::Instance().PlayDialogOpen();
}

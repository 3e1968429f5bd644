/*
 * Starts a tile-merge game and writes its position back to the store. OnStart builds the cells,
 * picks the opening position (the guide's board, a saved game or an empty one) and hands it to
 * InitGame, then either takes input or lets ResumeTurn finish a turn that was cut short.
 * EnableUserOp turns input on and saves the board and tray at the end of the frame, unless a
 * refresh is pending, which goes first.
 */
#include "games/common/tile_merge/controller/controller.h"

#include <utility>

#include "engine/host/log.h"
#include "services/ads_manager.h"
#include "shell/core/audio_manager.h"

namespace TileMerge {

Controller::Controller(Setup gameSetup) : GameScene(NODE_NAME, ANALYTICS_LEVEL), setup(std::move(gameSetup)) {
    setup.data.InitUserData();
}

void Controller::SetLayout(const Layout& nodes) {
    layout = nodes;
    coinItem = layout.coinItem;
    dailyBadge = layout.dailyBadge;
}

void Controller::OnStart() {
    MergeGameData& data = setup.data;
    InitGrids();
    guideMode = !data.IsGuideComplete();
    layout.headerSection->SetActive(!guideMode);
    layout.toolSection->SetActive(!guideMode);
    data.AddPlayTimes();
    AdsManager::Instance().ShowBanner();

    if (!setup.restoreGame || data.IsGameOver()) data.ClearGameData();
    // The guide never reads the save, and with no unsettled cells it takes the EnableUserOp branch
    // below.
    const SavedGame game = guideMode ? SavedGame{setup.guide.board, std::nullopt, {}} : LoadGame();
    InitGame(game);
    data.SetGameOver(false);
    if (game.unsettledCells.empty()) {
        EnableUserOp();
        CheckFirstPiece();
    } else {
        ResumeTurn(game.unsettledCells);
    }

    RefreshCoinAmount();
    RefreshDailyProgress();
    ReportStart();
}

SavedGame Controller::LoadGame() {
    const auto boardInfo = setup.data.GetBoardInfo();
    const auto shapeInfo = setup.data.GetShapeInfo();
    const auto cells = setup.data.GetUnsettledTurn().GetUnsettledCells();
    if (boardInfo && shapeInfo && cells) {
        if (auto game = ParseSavedGame(setup.geometry, *boardInfo, *shapeInfo, *cells))
            return std::move(*game);
    }
    LogError("The saved game of " + setup.data.GameId() + " is damaged; starting a new one");
    // An empty SavedGame follows, so FillShapes in InitGame deals the first piece.
    setup.data.ClearGameData();
    return {};
}

void Controller::InitGame(const SavedGame& game) {
    const MergeGameData& data = setup.data;
    currentScore = data.GetCurrentScore();
    adReviveTime = data.GetReviveTimeAd();
    coinReviveTime = data.GetReviveTimeCoin();
    refreshTime = data.GetRefreshTime();
    layout.scoreBoard->ShowScore(currentScore);
    layout.scoreBoard->ShowBest(data.GetBestScore());

    AddBlocks(game.tiles);
    if (game.piece) AddShape(*game.piece);
    if (guideMode) ShowNextGuide();
    // Deals only if the save brought no piece; in the guide the tray is ShowNextGuide's to fill.
    FillShapes();
    OnShapeChanged();
}

void Controller::ResumeTurn(const std::vector<Coords>& cells) {
    // Time to see the board before the turn goes on.
    constexpr float RESUMED_TURN_WAIT = 0.5F;
    for (const Coords cell : cells) {
        // AddBlocks must have put a tile on each of these cells, since the result of GetBlock is
        // used unchecked.
        QueueForMerge(*GetBlock(cell));
    }
    setup.data.GetUnsettledTurn().Resume();
    CheckNextAction(RESUMED_TURN_WAIT);
}

void Controller::BeginTurn() {
    if (guideMode) return;
    std::vector<Coords> cells;
    // Kept in queue order, so that ResumeTurn queues equal tiles in the same order and ties fall
    // the same way.
    for (const auto& block : blockCheckList) {
        cells.push_back(block->GetCoords());
    }
    SaveBoardInfo();
    setup.data.GetUnsettledTurn().SaveUnsettledCells(cells);
}

Routine Controller::CheckFirstPiece() {
    // A game that was left in the middle of a turn can come back with a piece that fits nowhere.
    // This waits behind the start's saves, which would otherwise bring back a game given up here.
    co_await EndOfFrame();
    // Without this test CheckGameOver would call EnableUserOp again for a piece that fits.
    if (IsGameOver()) CheckGameOver();
}

void Controller::EnableUserOp() {
    // DoRefresh comes back here when the show is over; RefreshTray has cleared the flag by then,
    // so this does not loop.
    if (refreshPending) {
        DoRefresh(REFRESH_DELAY);
        return;
    }
    canOperate = true;
    SaveBoardAndShape();
}

Routine Controller::SaveBoardAndShape() {
    co_await EndOfFrame();
    SaveBoardInfo();
    SaveShapeInfo();
}

void Controller::SaveBoardInfo() {
    if (guideMode) return;
    std::vector<Tile> tiles;
    for (const auto& block : layout.blockLayer->Children<TileView>()) {
        if (!block->IsCrushed()) tiles.push_back(block->GetTile());
    }
    setup.data.SaveBoardInfo(ToBoardInfo(tiles));
}

void Controller::SaveShapeInfo() {
    // The old piece may still be on show, but the store gets the one that replaces it.
    if (refreshPending) {
        setup.data.SaveShapeInfo({ToShapeEntry(TRAY_SLOT, RefreshGift())});
        return;
    }
    std::vector<std::string> entries;
    for (const auto& shape : layout.shapeLayer->Children<PieceView>()) {
        entries.push_back(shape->GetShapeInfoAsString());
    }
    setup.data.SaveShapeInfo(entries);
}

// Stores both revive counts along with the refresh count.
void Controller::SaveRefreshTime() {
    setup.data.SetReviveTimeAd(adReviveTime);
    setup.data.SetReviveTimeCoin(coinReviveTime);
    setup.data.SetRefreshTime(refreshTime);
}

void Controller::OnClickOptions() {
    if (!canOperate || guideMode) return;
    AudioManager::Instance().PlayClick();
    OpenOptionsDialog();
}

void Controller::OnClickDailyTask() {
    if (!canOperate || guideMode) return;
    AudioManager::Instance().PlayDialogOpen();
    OpenDailyDialog();
}

}  // namespace TileMerge

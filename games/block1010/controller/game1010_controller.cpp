/*
 * Starts, restores and leaves a game, and serves the scene's buttons and labels. OnStart builds
 * the grid and then follows one of two paths, the tutorial's start position or the saved one; both
 * pass through InitGame, which places blocks and shapes and opens input. The saved path goes on to
 * ResumeTurn, which runs the line check that may have been due when the game was left. The menu
 * buttons do nothing while CanOpenMenu is false.
 */
#include "games/block1010/controller/game1010_controller.h"

#include <algorithm>

#include "engine/engine.h"
#include "games/block1010/data/quest1010_utils.h"
#include "games/block1010/data/saved_game.h"
#include "games/block1010/data/shape_collection.h"
#include "games/block1010/dialogs/dialog_game_over_sc.h"
#include "games/block1010/dialogs/dialog_quest1010_sc.h"
#include "games/block1010/views/quest1010_complete.h"
#include "services/ads_manager.h"
#include "shell/core/audio_manager.h"
#include "shell/core/scene_controller.h"
#include "shell/core/user_data.h"

namespace {

constexpr const char* NODE_NAME = "GameController";
constexpr float LOGIN_QUEST_DELAY = 0.5F;

}  // namespace

Game1010Controller::Game1010Controller() : GameScene(NODE_NAME, ANALYTICS_LEVEL), layout(*content, *this) {
    coinItem = layout.coinItem;
}

Game1010Controller* Game1010Controller::InScene() {
    return Engine::Current().SceneCanvas().Find<Game1010Controller>(NODE_NAME);
}

void Game1010Controller::OnStart() {
    CreateGrids();
    // The tutorial runs until its group is unlocked, which happens in CollectFirstShape; a player
    // who leaves before that starts it from the first step again.
    guideMode = !Shape1010Utils::IsShapeGroupUnlocked(Utils1010::GUIDE_SHAPE_ID);
    layout.buttonSection->SetActive(!guideMode);
    UserData::AddPlayTimes();
    AdsManager::Instance().ShowBanner();

    // Opened in the tutorial too, where the position goes unused but the side effects count: the
    // hammer counts are restored, or the old save is cleared.
    const Position1010 saved = OpenSavedGame();
    if (guideMode) {
        // A tutorial that was left before its reward has stored its points, and now earns them again.
        currentScore = 0;
        InitGame(Guide1010Utils::StartPosition());
        ShowNextGuide();
    } else {
        InitGame(saved);
        ResumeTurn(saved);
    }
    // Cleared even for a restored position that is stuck. The delayed check from ResumeTurn judges
    // the board again and sets the flag anew if nothing fits.
    UserData::SetGameOver(GAME_NAME, false);

    UpdateLabels();
    RefreshCoinAmount();
    RefreshQuestCorner();
    CallAfter(LOGIN_QUEST_DELAY, [this] { AnnounceQuest(Quest1010Utils::GetCompletedQuestAfterLogin()); });
    ReportStart();
}

void Game1010Controller::OnDestroy() {
    // The saved game already holds the points of a wave that is cut short.
    if (pendingScore > 0) UserData::SetBestScore(GAME_NAME, SettledScore());
}

// Returns the position and sets the score and hammer counts as a side effect. Without a saved game
// it returns an empty position, for which InitGame places no blocks and FillShapes deals a new
// tray.
Position1010 Game1010Controller::OpenSavedGame() {
    const auto saved = UserData::restoreGame() ? SavedGame1010::Load() : std::nullopt;
    if (!saved) {
        SavedGame1010::Clear();
        UserData::ClearRefreshTime(GAME_NAME);
        return {};
    }
    currentScore = saved->score;
    adRefreshTime = saved->adRefreshTime;
    starRefreshTime = saved->starRefreshTime;
    return saved->position;
}

void Game1010Controller::InitGame(const Position1010& position) {
    for (const auto& [cell, color] : position.blocks) {
        auto& block = layout.blockLayer->Add<Block1010Sc>({"Block"});
        block.SetColor(color);
        PutOnBoard(block, cell);
    }
    for (const Shape1010Utils::Offer& offer : position.offers) {
        OfferShape(offer);
    }
    // Deals only if the position brought no offers, so it has to come after them.
    FillShapes();
    OnShapeChanged();
    EnableUserOp();
}

void Game1010Controller::ResumeTurn(const Position1010& position) {
    // The game may have been left before a drop's line check or its game-over test. The blocks
    // dropped last stand last in the layer, so a wave runs out from them.
    std::vector<Coords> newestFirst(position.blocks.size());
    // Writing through rbegin reverses the order: saved blocks A, B, C give the list C, B, A. The
    // list needs its full size beforehand, as transform does not grow it.
    std::ranges::transform(position.blocks, newestFirst.rbegin(), &Position1010::Block::cell);
    // An empty board has no line to clear and no last drop to start a wave from, so there is no
    // turn to finish.
    if (!newestFirst.empty()) CheckMatchLine(LINE_CHECK_DELAY, newestFirst);
}

void Game1010Controller::UpdateLabels() {
    layout.scoreBoard->ShowScore(currentScore);
    layout.scoreBoard->ShowBest(UserData::GetBestScore(GAME_NAME));
}

void Game1010Controller::RefreshCoinAmount() {
    GameScene::RefreshCoinAmount();
    if (auto* panel = dialogLayer->Find<DialogGameOverSc>(DialogGameOverSc::NAME)) panel->RefreshCoinAmount();
}

void Game1010Controller::RefreshQuestCorner() {
    layout.questBadge.Show(Quest1010Utils::GetQuestReadyCount());
    if (auto* panel = dialogLayer->Find<DialogGameOverSc>(DialogGameOverSc::NAME))
        panel->RefreshQuestCorner();
}

// Returns true only when a toast was shown, which tells callers such as RaiseBestScore to refresh
// the quest corner. The quest is marked as notified here, so that the same gid is not announced
// again.
bool Game1010Controller::AnnounceQuest(int gid) {
    if (gid <= 0 || UserData::IsQuestNotified(gid)) return false;
    dialogLayer->Add<Quest1010Complete>().OnShow(gid);
    UserData::OnQuestNotified(gid);
    return true;
}

void Game1010Controller::OnClickOptions() {
    // Also false while a shape is held, since OnTouchBegan closes input.
    if (!CanOpenMenu()) return;
    AudioManager::Instance().PlayClick();
    OpenOptionsDialog();
}

void Game1010Controller::OnClickQuest() {
    if (!CanOpenMenu()) return;
    AudioManager::Instance().PlayClick();
    dialogLayer->Add<DialogQuest1010Sc>("DialogQuest");
}

void Game1010Controller::ShowQuestDialog() {
    dialogLayer->Add<DialogQuest1010Sc>("QuestDialog");
}

void Game1010Controller::OnClickCoinItem() {
    AudioManager::Instance().PlayClick();
    ShowWatchDialog();
}

void Game1010Controller::RestartGame() {
    SceneController::GotoGame1010(false);
}

void Game1010Controller::OnRestart() {
    AudioManager::Instance().PlayClick();
    RestartGame();
}

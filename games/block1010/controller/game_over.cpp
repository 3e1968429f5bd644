/*
 * Decides when a game is over and leads it to its closing dialog. CheckGameOver brings the shapes'
 * enabled state up to date; if none can be placed, it waits for an open score bonus, offers a
 * hammer, or gives up. Two flags remember a test that was put off behind a dialog, and closing
 * that dialog runs it again. OnGiveUp is final, as later checks stop at gameEnded.
 */
#include <algorithm>
#include <utility>

#include "games/block1010/controller/game1010_controller.h"
#include "games/block1010/data/quest1010_utils.h"
#include "games/block1010/data/saved_game.h"
#include "games/block1010/dialogs/dialog_knock_sc.h"
#include "games/block1010/dialogs/dialog_over1010.h"
#include "games/block1010/dialogs/dialog_score_bonus_sc.h"
#include "shell/core/audio_manager.h"
#include "shell/core/user_data.h"

namespace {

/// From the last coin of a score bonus to the test that it has held up.
constexpr float PUT_OFF_TEST_DELAY = 1;
/// From the game-over dialog to the toast of a quest for games played.
constexpr float QUEST_DELAY = 1;

}  // namespace

// An empty tray counts as over too, because none_of is true for an empty range. The tray must
// therefore be filled before this is asked.
bool Game1010Controller::IsGameOver() const {
    return std::ranges::none_of(Shapes(), [](const auto& shape) { return shape->IsEnabled(); });
}

void Game1010Controller::CheckGameOver() {
    if (gameEnded) return;
    // Has to come first: IsGameOver reads only the enabled flags that this call sets.
    SolutionCheckForShapes();
    // A hammer on its way leaves a single block, which always fits.
    if (knockingShape || !IsGameOver()) {
        EnableUserOp();
        return;
    }

    UserData::SetGameOver(GAME_NAME, true);
    needCheckGameOverAfterBonusDialogClose = dialogLayer->Find(DialogScoreBonusSc::NAME) != nullptr;
    if (needCheckGameOverAfterBonusDialogClose) return;

    if (!HasReviveQuota()) {
        OnGiveUp();
    } else if (dialogLayer->Find(DialogKnockSc::NAME)) {
        // The open offer is left alone instead of stacking a second one. Declining it runs the
        // test again; DoKnock drops the flag.
        needCheckGameOverAfterKnockDialogClose = true;
    } else {
        const auto first = Shapes().front();
        ShowKnockDialog(true, first->GetShapeInfo().shapeID, first->ShapeColor(),
                        first->ShapePositionIndex());
    }
}

void Game1010Controller::OnCoinBonusComplete(bool showAds) {
    if (showAds && !IsGameOver()) ShowInterstitial(0);
    // Reading the flag also clears it, so one bonus leads to at most one new test. Input stays
    // closed for that second, and CheckGameOver opens it again if a shape fits.
    if (std::exchange(needCheckGameOverAfterBonusDialogClose, false)) {
        DisableUserOp();
        CallAfter(
            PUT_OFF_TEST_DELAY, [this] { CheckGameOver(); }, CHECK_GAME_OVER);
    }
}

void Game1010Controller::OnGiveUp() {
    // Set before the save is cleared. A SaveBoardAndShape still waiting for the end of the frame
    // would otherwise write the finished game back.
    if (std::exchange(gameEnded, true)) return;
    DisableUserOp();
    HideAllHammers();
    ReturnShape();
    SavedGame1010::Clear();
    UserData::SetGameOver(GAME_NAME, true);
    AudioManager::Instance().PlayNoMove();
    ShowNoMove();
}

void Game1010Controller::RecordResult() {
    UserData::SetBestScore(GAME_NAME, currentScore);
}

Routine Game1010Controller::ShowGameOverDialog(float delay) {
    co_await Seconds(delay);
    UserData::OnGameComplete(GAME_NAME);
    auto& dialog = dialogLayer->Add<DialogOver1010>();
    dialog.OnShow(currentScore, UserData::GetBestScore(GAME_NAME));
    Connect(dialog);

    co_await Seconds(QUEST_DELAY);
    AnnounceQuest(Quest1010Utils::GetCompletedQustAfterGamePlayed());
}

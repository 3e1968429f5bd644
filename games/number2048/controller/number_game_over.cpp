// Out of moves: a revive, or the end of the game.

#include "games/number2048/controller/number_game_controller.h"
#include "games/number2048/dialogs/dialog_over_2048.h"
#include "games/number2048/dialogs/dialog_revive_2048.h"
#include "games/number2048/rules/number_game_config.h"
#include "shell/core/audio_manager.h"

namespace {

constexpr float REVIVE_OFFER_DELAY = 0.5F;
/// As long as the cleared blocks take to flash away.
constexpr float REVIVE_SECONDS = 1;

}  // namespace

void NumberGameController::OnNoMove() {
    gamePaused = true;
    data.SetGameOver(true);
    data.FlushAllBlockStats();
    // Revives by ad and by coins share one limit, so it is their sum that counts.
    if (reviveTimeAd + reviveTimeCoin >= NumberGameConfig::MOST_REVIVES) {
        OnGiveUp();
    } else {
        ShowReviveDialog(REVIVE_OFFER_DELAY);
    }
}

Routine NumberGameController::ShowReviveDialog(float delay) {
    co_await Seconds(delay);
    AudioManager::Instance().PlayNoMove();
    auto& dialog = dialogLayer->Add<DialogRevive2048>();
    dialog.OnShow(reviveTimeAd, reviveTimeCoin);
    dialog.SetGameCallBack(this);
    dialog.SetOnBought([this](bool byCoin) { SaveRevivedGame(byCoin); });
}

// Writes the revive into the save alone: the live blocks and counters stay untouched until
// OnRevived makes the same changes to them. A relaunch in between therefore finds the revived
// board.
void NumberGameController::SaveRevivedGame(bool byCoin) {
    // The last block has already landed, so `nextPower` becomes the saved game's current power and
    // a new draw follows it.
    SavedNumberGame game = Snapshot(nextPower, GeneratePower());
    std::erase_if(game.board,
                  [this](const BoardBlock& block) { return traits.reviveRows.Contains(block.cell.row); });
    ++(byCoin ? game.reviveTimeCoin : game.reviveTimeAd);
    Save(game);
    data.SetGameOver(false);
}

void NumberGameController::OnRevived(bool byCoin) {
    ++(byCoin ? reviveTimeCoin : reviveTimeAd);
    RefreshCoinAmount();
    AudioManager::Instance().PlayMagic();
    // SettledBlocks returns a list of its own, so Crush can move blocks to another layer while the
    // loop runs.
    for (const auto& block : SettledBlocks()) {
        if (traits.reviveRows.Contains(block->GetRow())) Crush(*block);
    }
    gamePaused = true;
    // Goes straight to the next round, with no gravity or merge check. The wait keeps the new
    // block back until the crushed ones have gone.
    NextRound(REVIVE_SECONDS);
}

void NumberGameController::OnGiveUp() {
    ShowMessage("Game Over!");
    AudioManager::Instance().PlayGameOver();
    gamePaused = true;
    FinishGame();
}

Routine NumberGameController::ShowGameOverDialog(float delay) {
    co_await Seconds(delay);
    auto& dialog = dialogLayer->Add<DialogOver2048>();
    dialog.OnShow(currentScore, data.GetBestScore(), statsListOfGame);
    Connect(dialog);
}

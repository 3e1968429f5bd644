/*
 * Links the game's stored bests to the platform's leaderboards. Opening a board goes through a
 * sign-in check, then an upload of all bests, then the board itself. A sign-in asked for by the
 * player answers later on the main loop, where the first success uploads the scores and leaves a
 * stored mark so that later ones do not.
 */
#include "services/play_service_rank.h"

#include <utility>

#include "engine/host/key_value_store.h"
#include "platform/boards.h"
#include "services/global_manager.h"
#include "services/on_main_loop.h"
#include "shell/core/accounts.h"
#include "shell/core/game_config.h"

namespace {

constexpr const char* ACHIEVEMENT_ID = "achievemtn_id";
constexpr double UNLOCKED_PERCENT = 100;

std::string BoardOf(const std::string& game) {
    if (game == GameConfig::GAME_ZANTH) return Accounts::RANK_ZANTH;
    if (game == GameConfig::GAME_SHOOT_2048) return Accounts::RANK_SHOOT_2048;
    // Any name not matched above ends here, including GAME_1010 itself.
    return Accounts::RANK_1010;
}

}  // namespace

PlayServiceRank::PlayServiceRank(Boards& boards, BestScoreSource bestScores)
    : Service("PlayServiceRank"), boards(boards), bestScores(std::move(bestScores)) {}

void PlayServiceRank::ShowLeaderBoard() {
    if (PrepareToShow()) boards.ShowAllBoards();
}

void PlayServiceRank::ShowLeaderBoard(const std::string& game) {
    if (PrepareToShow()) boards.ShowBoard(BoardOf(game));
}

bool PlayServiceRank::PrepareToShow() {
    if (!boards.IsSignedIn()) {
        // The request for the board is not remembered: once signed in, the player has to ask
        // again.
        GoogleLogin();
        return false;
    }
    // Cleared only when a board is about to open, so that a mere sign-in attempt does not use up
    // the one skipped advert.
    GlobalManager::SetShowAdOnResume(false);
    UploadAllScores();
    return true;
}

void PlayServiceRank::GoogleLogin() {
    boards.Activate();
    // The handler captures this, which is sound only because OnMainLoop checks that the service
    // still exists before running it.
    boards.SignIn(OnMainLoop(*this, [this](bool success) { OnSignInResult(success); }));
}

void PlayServiceRank::OnSignInResult(bool success) {
    if (!success || IsScoreInited()) return;
    UploadAllScores();
    SetScoreInited(true);
}

void PlayServiceRank::InitPlatform() {
    boards.Activate();
    // The flag is set before the outcome is known, so a failed attempt is not repeated here;
    // GoogleLogin can still try again.
    if (!std::exchange(platformInited, true)) boards.SignIn([](bool /*success*/) {});
}

bool PlayServiceRank::IsScoreInited() const {
    return Store().GetInt(KEY_INIT_SCORE) == 1;
}

void PlayServiceRank::SetScoreInited(bool inited) {
    Store().SetInt(KEY_INIT_SCORE, inited ? 1 : 0);
}

void PlayServiceRank::UploadAllScores() {
    if (!boards.IsSignedIn()) return;
    // Asked for afresh at each upload, so the batch carries the bests as they stand now.
    const BestScores best = bestScores();
    if (best.zanth > 0) AddScoreToLeaderBoard(GameConfig::GAME_ZANTH, best.zanth);
    if (best.shoot2048 > 0) AddScoreToLeaderBoard(GameConfig::GAME_SHOOT_2048, best.shoot2048);
    if (best.block1010 > 0) AddScoreToLeaderBoard(GameConfig::GAME_1010, best.block1010);
}

void PlayServiceRank::AddScoreToLeaderBoard(const std::string& gameName, int score) {
    if (boards.IsSignedIn()) boards.ReportScore(BoardOf(gameName), score);
}

void PlayServiceRank::UploadScoreAndShowLeaderBoard() {
    // Unlike ShowLeaderBoard, this never starts a sign-in.
    if (!boards.IsSignedIn()) return;
    UploadAllScores();
    boards.ShowAllBoards();
}

void PlayServiceRank::UnlockAchievement() {
    if (boards.IsSignedIn()) boards.ReportProgress(ACHIEVEMENT_ID, UNLOCKED_PERCENT);
}

void PlayServiceRank::ShowAchievements() {
    if (boards.IsSignedIn()) boards.ShowAchievements();
}

#pragma once

#include <functional>
#include <string>

#include "engine/scene/service.h"

class Boards;

/// The best scores of the games that have a leaderboard.
struct BestScores {
    int zanth = 0;
    int shoot2048 = 0;
    int block1010 = 0;
};
using BestScoreSource = std::function<BestScores()>;

/// Signs the player in, and shows the leaderboards. Scores are uploaded in one batch: at the first
/// sign-in of an install, and whenever a board is opened. Failures are silent.
class PlayServiceRank : public Service<PlayServiceRank> {
public:
    static constexpr const char* KEY_INIT_SCORE = "KEY_LEADERBOARD_INIT";

    PlayServiceRank(Boards& boards, BestScoreSource bestScores);

    /// While signed out these only start the sign-in, and open nothing.
    void ShowLeaderBoard();
    void ShowLeaderBoard(const std::string& game);

    void GoogleLogin();
    /// Signs in once per launch, without uploading anything.
    void InitPlatform();

    bool IsScoreInited() const;
    void SetScoreInited(bool inited);

    // These do nothing while signed out.

    /// Reports every best score above 0.
    void UploadAllScores();
    /// A game without a board of its own counts as the block puzzle.
    void AddScoreToLeaderBoard(const std::string& gameName, int score);
    void UploadScoreAndShowLeaderBoard();
    void UnlockAchievement();
    void ShowAchievements();

private:
    void OnSignInResult(bool success);
    /// False when the player has to sign in first.
    bool PrepareToShow();

    Boards& boards;
    BestScoreSource bestScores;
    bool platformInited = false;
};

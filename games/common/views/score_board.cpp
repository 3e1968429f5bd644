/*
 * Shows the best score in the top 30 percent of the board and the current score in the rest.
 * `CountUpTo` sets a target and a step, and `OnUpdate` moves the shown number towards it until the
 * two agree, then turns updates off.
 */
#include "games/common/views/score_board.h"

#include <algorithm>

#include "shell/ui/theme.h"

ScoreBoard::ScoreBoard(const Placement& placement, std::string currentName, std::string bestName)
    : Node(placement) {
    constexpr float BEST_SHARE = 0.3F;
    const Vec2 size = placement.size;
    bestText = Add<Label>({std::move(bestName), {}, {size.x, size.y * BEST_SHARE}, Anchor::TOP, Anchor::TOP},
                          "0", Theme::TEXT_BODY, Theme::COIN);
    bestText->SetIcon(Sprites::Art("trophy"));
    currentText = Add<Label>(
        {std::move(currentName), {}, {size.x, size.y * (1 - BEST_SHARE)}, Anchor::BOTTOM, Anchor::BOTTOM},
        "0", Theme::TEXT_SCORE);
}

void ScoreBoard::ShowScore(int score) {
    currentScore = displayScore = score;
    currentText->SetNumber(score);
}

void ScoreBoard::CountUpTo(int score) {
    constexpr int FRAMES = 60;
    currentScore = score;
    // Rounds the gap divided by 60 up, to at least 1: a gap of 60 gives 1, a gap of 61 gives 2.
    scoreStep = std::max(0, currentScore - displayScore - 1) / FRAMES + 1;
    SetUpdating(true);
}

void ScoreBoard::OnUpdate() {
    // The cap keeps the last step from passing the target. A lower target makes the difference
    // negative, and the number drops to it in one frame.
    displayScore += std::min(scoreStep, currentScore - displayScore);
    currentText->SetNumber(displayScore);
    SetUpdating(displayScore != currentScore);
}

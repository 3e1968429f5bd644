#pragma once

#include <string>

#include "engine/ui/label.h"

/// The score, with the best score above it behind a trophy.
class ScoreBoard : public Node {
public:
    /// The two labels take the given names.
    ScoreBoard(const Placement& placement, std::string currentName, std::string bestName);

    void ShowScore(int score);
    /// Counts up to a higher score in about sixty frames.
    void CountUpTo(int score);
    void ShowBest(int best) { bestText->SetNumber(best); }

private:
    void OnUpdate() override;

    Handle<Label> bestText;
    Handle<Label> currentText;
    int currentScore = 0;
    int displayScore = 0;
    int scoreStep = 1;
};

#pragma once

#include "engine/ui/label.h"

enum class ScoreDirection { UP = 0, DOWN = 1 };

/// A "+N" that floats away from where points were scored, and then removes itself.
class ScoreAddText : public Label {
public:
    ScoreAddText();

    /// Rises slowly from a local position.
    void ShowScore(Vec2 pos, int score);
    /// Moves a shorter way, more briskly.
    void ShowScore(Vec2 pos, int score, ScoreDirection direction);
    void RemoveSelf() { Destroy(); }

private:
    struct Flight {
        float rise;
        float seconds;
        float fadeAt;
        float fadeSeconds;
    };

    void Float(Vec2 pos, int score, const Flight& flight);
};

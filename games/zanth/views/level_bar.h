#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "games/zanth/rules/experience.h"

namespace GameZanth {

/// The player's way from one level to the next, between the two numbers.
class LevelBar : public Node {
public:
    explicit LevelBar(const Placement& placement);

    void Show(Experience experience);
    /// Grows to a new amount inside the level shown.
    void ShowGain(Experience experience);
    /// Fills up, changes its numbers, and runs back to what has carried over.
    void ShowLevelUp(Experience experience);

private:
    void ShowNumbers(int level);

    Handle<Label> textCurrentLevel;
    Handle<Label> textNextLevel;
    Handle<Image> levelExpProgressBar;
};

}  // namespace GameZanth

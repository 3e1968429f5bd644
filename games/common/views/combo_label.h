#pragma once

#include <string>

#include "engine/ui/label.h"

/// The praise in the middle of the board: it pops up, holds, and fades as it rises.
class ComboLabel : public Label {
public:
    ComboLabel(std::string name, float startY);

    /// Cuts an earlier text short.
    void Show(const std::string& praise);

private:
    float startY;
};

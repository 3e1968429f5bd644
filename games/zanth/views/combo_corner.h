#pragma once

#include "engine/ui/label.h"

namespace GameZanth {

/// The count of a turn's merges, which jumps in from the left above the board.
class ComboCorner : public Label {
public:
    ComboCorner();

    /// Cuts an earlier count short.
    void ShowComboCorner(int combo);
};

}  // namespace GameZanth

#pragma once

#include "games/common/dialogs/game_over_dialog.h"
#include "shell/core/count_map.h"

/// The end of a number game, which also shows the three best blocks that it made.
class DialogOver2048 final : public GameOverDialog {
public:
    DialogOver2048();

    /// `stats` counts the game's merges by the power that they made. Without any there is no reward.
    void OnShow(int score, int best, CountMap stats);
    int GetCoinBonus(int score) const override;

private:
    void OnScoreCounted() override;
    Routine ShowBestBlocks();

    CountMap statsList;
};

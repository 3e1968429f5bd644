#pragma once

#include "games/block1010/dialogs/dialog_score_bonus_sc.h"

/// The score bonus on the terms of the tile-merge games, which set no limit to a video's coins.
class MergeBonusDialog : public ScoreBonusDialog {
public:
    /// The score alone decides both rewards.
    void OnShow(int score, int /*bonus1*/, int /*bonus2*/) { ScoreBonusDialog::OnShow(score); }

protected:
    MergeBonusDialog()
        : ScoreBonusDialog(
              {.description =
                   "Congratulations! You get {0} points in this game. \n Get your reward and continue."}) {}
};

#pragma once

#include "games/common/dialogs/milestone_dialog.h"

/// The coins for a new top block of 512 or more.
class DialogScoreBonus2048 final : public MilestoneDialog {
public:
    DialogScoreBonus2048();

    void OnShow(int power);

private:
    void OnClickDefault() { GiveDefaultReward(); }
    void OnGiveUp() { CloseAndReport(); }
};

/*
 * Fits the shared hammer dialog to the block puzzle by supplying its titles and label names and
 * handling its two outcomes.
 */
#pragma once

#include "games/block1010/dialogs/hammer_dialog.h"

/// The block puzzle's hammer offer.
class DialogKnockSc : public HammerDialog {
public:
    static constexpr const char* NAME = "KnockDialog";

    DialogKnockSc() : HammerDialog({NAME, "No Move", "Knock Shape", "starNeedText", "hammerLeftText"}) {}

private:
    void OnPaid(bool useCoin, int slot) override;
    void OnDeclined(bool gameover) override;
};

#pragma once

#include "games/block1010/dialogs/hammer_dialog.h"

/// The hammer offer, worded as a refresh of the tray. It reports to Tavrel's controller, and in any
/// other scene to nobody.
class RefreshDialog : public HammerDialog {
protected:
    explicit RefreshDialog(const char* name)
        : HammerDialog({name, "Revive", "Refresh", "coinNeedText", "refreshLeftText"}) {}

private:
    void OnPaid(bool useCoin, int slot) override;
    void OnDeclined(bool gameover) override;
};

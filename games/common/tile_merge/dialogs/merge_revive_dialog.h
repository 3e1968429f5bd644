#pragma once

#include "games/common/dialogs/revive_dialog.h"

namespace TileMerge {

/// The offer to clear the middle of a stuck board.
class MergeReviveDialog : public ReviveDialog {
protected:
    MergeReviveDialog();

private:
    void OnClickReviveCoin();
    void OnClickReviveAd() { WatchVideo(WhenNotReady::STAY_SILENT); }
    void OnClickGiveUp();
};

}  // namespace TileMerge

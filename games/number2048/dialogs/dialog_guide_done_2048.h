#pragma once

#include "games/common/dialogs/guide_done_dialog.h"

/// The end of either number game's guide.
class DialogGuideDone2048 final : public GuideDoneDialog {
public:
    DialogGuideDone2048();
};

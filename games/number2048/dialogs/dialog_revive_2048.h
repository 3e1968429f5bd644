#pragma once

#include "games/common/dialogs/revive_dialog.h"

/// The number games' revive offer, whose clock can be heard.
class DialogRevive2048 final : public ReviveDialog {
public:
    DialogRevive2048();

    /// Makes both revive buttons shine from `delay` seconds on.
    void ShowButtonHighlight(float delay);

private:
    void OnClickUseCoin();
    void OnClickWatch() { WatchVideo(WhenNotReady::CLICK); }
    void OnGiveUp();
    void OnTick() override;
    void OnTimeUp() override { OnGiveUp(); }
};

#pragma once

#include "shell/core/rewarded_callback.h"
#include "shell/ui/dialogs/dialog.h"

namespace GameWaterSort {

/// Lets the player pick the bottles' shape.
class DialogWaterThemes : public Dialog, public IRewardedCallback {
public:
    DialogWaterThemes();

    /// Fills the list, or refreshes it when it is filled.
    void ShowBottles();
    void OnClickBottles();
    void RefreshBallStatus() const;
    /// The stored shape has changed.
    void OnChangeBottle(int bid) const;

    /// Every shape is free, so the video grants nothing.
    void OnClickWatchAd();
    void OnAdClosed() override {}
    void OnAdComplete() override {}

private:
    void OnStart() override { SlideIn({Entrance::Side::BELOW}); }
    void OnClickClose() { Close(); }

    Handle<Node> bottleList;
};

}  // namespace GameWaterSort

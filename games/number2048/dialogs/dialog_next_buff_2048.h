#pragma once

#include "shell/ui/dialogs/video_dialog.h"

/// Offers twenty minutes' sight of the next block, in both number games, for coins or a video.
class DialogNextBuff2048 final : public VideoDialog {
public:
    DialogNextBuff2048();

    /// Makes both buttons shine from `delay` seconds on.
    void ShowButtonHighlight(float delay);

private:
    void AddPicture();

    void OnStart() override { SlideIn({Entrance::Side::LEFT}); }
    void OnClickUseCoin();
    void OnClickWatch() { WatchVideo(WhenNotReady::CLICK); }
    void OnClickClose() { CloseAndReport(); }
    void OnVideoReward() override;
    void DoRefreshBuff(bool useCoin);

    Handle<SlabButton> btnWatch;
    Handle<SlabButton> btnCoin;
};

#pragma once

#include "shell/ui/dialogs/video_dialog.h"

/// Offers coins for a video. Its opener gives them, and is not told when the dialog is just closed.
class DialogWatchAd : public VideoDialog {
public:
    DialogWatchAd();

    void OnShow(Handle<IGameCallback> cb) { SetGameCallBack(std::move(cb)); }

private:
    void OnStart() override;
    void OnVideoReward() override;
    void OnClickWatch() { WatchVideo(WhenNotReady::STAY_SILENT); }
    void OnClickClose() { Close(); }

    Handle<SlabButton> btnWatch;
};

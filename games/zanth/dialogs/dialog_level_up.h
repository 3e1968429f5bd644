#pragma once

#include "shell/ui/dialogs/video_dialog.h"

namespace GameZanth {

/// Celebrates a new level, and offers coins for it, or more of them for a video.
class DialogLevelUp : public VideoDialog {
public:
    DialogLevelUp();

    void OnShow(Handle<IGameCallback> cb, int newLevel);

private:
    void OnStart() override;
    void OnVideoReward() override;
    void OnClickContinue();
    void OnClickTripleReward() { WatchVideo(WhenNotReady::STAY_SILENT); }

    Handle<Label> levelText;
    Handle<Image> progressImage;
};

}  // namespace GameZanth

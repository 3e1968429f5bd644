#pragma once

#include <string>

#include "shell/ui/dialogs/video_dialog.h"

/// A prize for a milestone: a few coins at once, or many for a video. The opener gives them, and is
/// asked for an interstitial advert only after the few.
class MilestoneDialog : public VideoDialog {
protected:
    struct Setup {
        std::string name;
        /// The names of the button for the few coins, and of the two amounts' labels.
        std::string defaultButton;
        std::string defaultLabel;
        std::string videoLabel;
        Button::Handler onClickDefault;
        WhenNotReady whenNotReady = WhenNotReady::CLICK;
        float videoDelay = REWARD_DELAY;
    };

    explicit MilestoneDialog(const Setup& setup);

    void SetRewards(int forNothing, int forVideo);
    /// Destroys the dialog, and has the opener give the few coins.
    void GiveDefaultReward();

    /// An empty square in front of a halo, for a picture of what was reached.
    Handle<Node> contentLayer;
    /// Empty; it has room for three lines.
    Handle<Label> descText;
    Handle<SlabButton> btnDefault;
    Handle<SlabButton> btnWatch;

private:
    void OnStart() override;
    void OnVideoReward() override;
    Routine ShowEffect(float delay);

    float videoDelay;
    Handle<Node> bonusEffect;
    Handle<Label> defaultText;
    Handle<Label> videoText;
    int bonusDefault = 0;
    int bonusAds = 0;
};

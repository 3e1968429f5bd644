#pragma once

#include "shell/ui/dialogs/video_dialog.h"

/// Offers to break a shape, for coins or for a video. A subclass says what the game then does.
class HammerDialog : public VideoDialog {
public:
    /// `gameover` says that the game ends unless the offer is taken; `slot` is the shape's.
    void OnShow(bool gameover, int shapeId, int shapeColor, int slot, int price, int hammerLeft);

protected:
    struct Wording {
        const char* dialogName;
        const char* gameOverTitle;
        const char* title;
        /// The node names of the price label and of the label that counts what is left.
        const char* priceLabel;
        const char* leftLabel;
    };

    explicit HammerDialog(const Wording& wording);

    // The dialog is already gone when one of these is called.

    virtual void OnPaid(bool useCoin, int slot) = 0;
    virtual void OnDeclined(bool gameover) = 0;

private:
    void OnStart() override;
    void SwingHammer();
    void OnClickUseStar();
    void OnWatchAd() { WatchVideo(WhenNotReady::STAY_SILENT); }
    void OnVideoReward() override { DoKnock(false, REWARD_DELAY); }
    void OnClickClose();
    Routine DoKnock(bool useStar, float delay);

    Wording wording;
    Handle<Node> shapeLayer;
    Handle<Node> hammerImage;
    Handle<Label> starNeedText;
    Handle<Label> hammerLeftText;
    int coinNeed = 0;
    int shapeIndex = 0;
    bool gameOver = false;
};

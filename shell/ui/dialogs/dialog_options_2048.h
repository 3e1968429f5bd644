#pragma once

#include "shell/ui/dialogs/dialog.h"
#include "shell/ui/widgets/sound_button.h"

/// The pause and options dialog of every game.
class DialogOptions2048 : public Dialog {
public:
    explicit DialogOptions2048(std::string name = "OptionDialog");

private:
    void OnStart() override;
    void OnClickSound() { soundBtn->Toggle(); }
    void OnClickVibrate();
    static void OnClickVote();
    void OnClickRestart();
    static void OnClickHome();
    void OnClickClose() { CloseAndReport(); }
    void RefreshVibrateButton();

    Handle<SoundButton> soundBtn;
    Handle<SlabButton> vibrateBtn;
};

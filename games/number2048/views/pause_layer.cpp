/*
 * Dims the screen and pulses a sign until the player taps. `Show` and `Hide` both stop the pulse
 * by the sign's id, so repeated calls leave at most one loop running.
 */
#include "games/number2048/views/pause_layer.h"

#include "engine/motion/tweens.h"
#include "shell/core/language_change_listner.h"
#include "shell/ui/widgets/panels.h"

PauseLayer::PauseLayer(Button::Handler onTap) : Node(FullScreen("pauseLayer")) {
    constexpr Vec2 SIGN_SIZE{600, 150};
    Add<Image>(FullScreen("Dim"), "", Theme::DIM.WithAlpha(0.45F));
    // The button fills the screen and the sign is its child, so a tap beside the sign counts too.
    auto& button = Add<Button>(FullScreen("OnTapPauseLayer"), std::move(onTap));
    button.SetDip(1);
    tapToPlayText = button.Add<Slab>({"tapToPlayText", {0, 100}, SIGN_SIZE}, Theme::GO, 44.0F);
    tapToPlayText->Add<LanguageChangeListner>({"Caption", {0, SlabLip(SIGN_SIZE.y) / 2}, SIGN_SIZE * 0.85F},
                                              "NUMBER_TAP_TO_PLAY", Theme::TEXT_TITLE);
    Hide();
}

void PauseLayer::Show() {
    Tweens::Kill(*tapToPlayText);
    SetActive(true);
    // A pulse may have been stopped halfway, so the scale is put back before the next one starts.
    // One round, up to 1.1 and back, takes a second.
    tapToPlayText->SetScale(1);
    Tweens::Scale(*tapToPlayText, 1.1F, 0.5F)
        .Append(Tweens::Scale(*tapToPlayText, 1, 0.5F))
        .Loop()
        .Id(*tapToPlayText)
        .Play();
}

void PauseLayer::Hide() {
    Tweens::Kill(*tapToPlayText);
    SetActive(false);
}

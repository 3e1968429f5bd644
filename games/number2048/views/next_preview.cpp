/*
 * Builds the window on the next block and switches it between covered and open. `Uncover` and
 * `Cover` both empty the container first, so blocks do not pile up in it. The countdown and the
 * button share one place, and `ShowTime` decides which of them is seen.
 */
#include "games/number2048/views/next_preview.h"

#include "shell/core/language_change_listner.h"
#include "shell/ui/widgets/effects.h"
#include "shell/ui/widgets/panels.h"

NextPreview::NextPreview(const Placement& placement, Button::Handler onClickShowNext) : Blocker(placement) {
    constexpr Vec2 WINDOW_AT{-80, 30};
    constexpr Vec2 BUTTON_AT{70, 30};
    constexpr Vec2 BUTTON_SIZE{140, Theme::ICON_BUTTON.y};

    Node& window = AddRounded(*this, {"Window", WINDOW_AT, Theme::ICON_BUTTON}, Theme::WELL, 28);
    window.Add<LanguageChangeListner>({"Caption", {0, -38}, {150, 44}, Anchor::BOTTOM}, "NUMBER_NEXT",
                                      Theme::TEXT_SMALL, Theme::SECOND_TEXT);
    nextFrameUnknown =
        window.Add<Image>({"nextFrameUnknown", {}, {72, 72}}, Sprites::Icon("question"), Theme::SECOND_TEXT);
    nextNumberContainer = window.Add(Placement{"nextNumberContainer"});

    // Has the same position and size as the button below, so only one of the two may show at a
    // time.
    nextBuffTimeText =
        Add<Label>({"nextBuffTimeText", BUTTON_AT, BUTTON_SIZE}, "", Theme::TEXT_BODY, Theme::COIN);
    showNextBtn = AddIconButton(*this, {"OnClickShowNext", BUTTON_AT, BUTTON_SIZE}, "eye", Theme::PRIZE,
                                std::move(onClickShowNext));

    nextBlockEffect = Add<Particles>({"nextBlockEffect", WINDOW_AT}, Effects::Sparkles(Theme::COIN, 160));
    nextBlockEffect->SetActive(false);
}

// Changes the window only. The button stays as it was until `ShowTime` is called with some text.
Node& NextPreview::Uncover() {
    nextFrameUnknown->SetActive(false);
    nextNumberContainer->DestroyChildren();
    return *nextNumberContainer;
}

void NextPreview::Cover() {
    nextFrameUnknown->SetActive(true);
    nextNumberContainer->DestroyChildren();
    // An empty text clears the countdown and so brings the button back.
    ShowTime("");
}

void NextPreview::ShowTime(const std::string& text) {
    nextBuffTimeText->SetText(text);
    // The text is the only state here: "" shows the button, and any other text hides it.
    showNextBtn->SetActive(text.empty());
}

void NextPreview::StartButtonAnimation() {
    showNextBtn->StartShine({{-220, 130}, {-190, 160}, 0.9F, 1.2F});
}

#pragma once

#include <string>

#include "engine/ui/particles.h"
#include "shell/ui/widgets/slab_button.h"

/// The window on the next block, and beside it the button that buys a look, or the time that is left.
class NextPreview : public Blocker {
public:
    static constexpr Vec2 SIZE{290, 190};

    NextPreview(const Placement& placement, Button::Handler onClickShowNext);

    /// Empties the window, and returns it for a block to be put in.
    Node& Uncover();
    /// Puts a question mark in the window, and offers the button.
    void Cover();
    /// With an empty text the button takes the time's place.
    void ShowTime(const std::string& text);
    void Celebrate() { nextBlockEffect->Restart(); }
    void StartButtonAnimation();

private:
    Handle<Node> nextFrameUnknown;
    Handle<Node> nextNumberContainer;
    Handle<Particles> nextBlockEffect;
    Handle<SlabButton> showNextBtn;
    Handle<Label> nextBuffTimeText;
};

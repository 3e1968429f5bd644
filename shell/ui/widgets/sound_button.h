#pragma once

#include "shell/ui/widgets/slab_button.h"

/// The sound switch: "IconOn" shows while sound is on, and "IconOff" while it is off.
class SoundButton : public SlabButton {
public:
    SoundButton(const Placement& placement, Rgba colorWhenOn, Handler onClick);

    /// Flips the switch and clicks, which is heard only when sound has just come on.
    void Toggle();
    void Refresh();

private:
    Rgba colorWhenOn;
};

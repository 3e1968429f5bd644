#pragma once

#include "engine/motion/routine.h"
#include "engine/ui/label.h"
#include "engine/ui/particles.h"
#include "engine/ui/touch_area.h"

/// The coin counter. Flying coins land on its child "Coin".
class CoinItem : public Node {
public:
    /// With a handler the counter shows a plus sign, and is the button "OnClickCoinItem".
    explicit CoinItem(const Placement& placement, Button::Handler onClick = {});

    void RefreshCoinCount();
    /// At most once a second.
    void ShowBurst();

protected:
    void OnStart() override { RefreshCoinCount(); }

private:
    Routine OnPlayComplete(float delay);

    Handle<Label> coinAmountText;
    Handle<Particles> burstEffect;
    bool particlePlaying = false;
};

#pragma once

#include "engine/ui/particles.h"
#include "games/number2048/views/block_view.h"

/// A block of Drop 2048, which the dialogs of both games show too. It sparkles as it lands and grows.
class NumberDrop : public BlockView {
public:
    NumberDrop();

    void UpdateBlock() override;
    void UpgradeNumber(int targetPower) override;
    void ShowDropDoneEffect() override;
    /// A shine that already repeats keeps its rhythm.
    void ShowRepeatLight(float delay) override;

private:
    void Sparkle();

    Handle<Particles> particleEffect;
    bool lightRepeats = false;
};

/// A `NumberDrop` whose value casts a shadow.
class NumberBlock final : public NumberDrop {
public:
    NumberBlock();
};

#pragma once

#include "engine/motion/routine.h"
#include "engine/ui/label.h"
#include "engine/ui/particles.h"

/// A star that swells, and leaves a trail wherever it is moved.
class StarCollectSc : public Node {
public:
    explicit StarCollectSc(const Placement& placement);

    void HideStar() { star->SetScale(0); }

private:
    void OnStart() override;
    Routine ShowEffect(float delay);

    Handle<Node> starTrail;
    Handle<Node> star;
};

/// The coin balance, shown as stars.
class StarTotalItem : public Node {
public:
    explicit StarTotalItem(const Placement& placement);

    void RefreshStarAmount();
    void ShowBurst() { burstEffect->Restart(); }

private:
    void OnStart() override { RefreshStarAmount(); }

    Handle<Label> amountText;
    Handle<Particles> burstEffect;
};

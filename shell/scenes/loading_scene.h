#pragma once

#include "engine/motion/routine.h"
#include "engine/scene/node.h"

/// The first scene, with the splash, and the way from every scene to the next. Each pass loads the
/// player data and records the day.
class LoadingScene : public Node {
public:
    LoadingScene();

private:
    void OnStart() override;
    void AddSplash();
    Routine OpenFirstScene();
};

#pragma once

#include "engine/ui/touch_area.h"

namespace GameWaterSort {

/// What surrounds the sorted bottles of a won level: praise, the reward and the ways on.
class LevelDoneLayer : public Blocker {
public:
    struct Handlers {
        Button::Handler onNext;
        Button::Handler onHome;
        Button::Handler onShare;
    };

    explicit LevelDoneLayer(const Handlers& handlers);

    void Show(int reward);
};

}  // namespace GameWaterSort

#pragma once

#include "engine/ui/image.h"
#include "engine/ui/touch_area.h"
#include "platform/adverts.h"

/// Stands for the banner: a quiet strip along an edge of the screen, under the overlay's other screens.
class BannerStrip : public Blocker {
public:
    static constexpr float HEIGHT = 130;

    explicit BannerStrip(BannerPosition edge);

    void MoveTo(BannerPosition value);

protected:
    /// A scene may change the screen's size in design units at any time.
    void OnUpdate() override { MoveTo(edge); }

private:
    BannerPosition edge;
    Handle<Image> ground;
};

#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace GameWaterSort {

/// The texts of the first three levels, and the hand that points at the bottle to tap.
class WaterGuide : public Node {
public:
    WaterGuide();

    /// Hides the panel for a level that has no guide.
    void ShowFor(int level);
    void PointAt(const Node& bottle);
    void HideCursor();
    void UpdateDayNightMode(bool animation);

private:
    Handle<Label> guideTitle;
    Handle<Graphic> plate;
    Handle<Node> marker;
    Handle<Label> guideDesc;
    Handle<Image> guideCursor;
};

}  // namespace GameWaterSort

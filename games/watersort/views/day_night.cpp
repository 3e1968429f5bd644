#include "games/watersort/views/day_night.h"

#include "engine/motion/tweens.h"
#include "games/watersort/data/data_water_utils.h"

namespace GameWaterSort {

// Colours a graphic for the stored mode, first stopping an earlier cross-fade, which could
// otherwise overwrite the new colour. The id set on the tint lets the next call find it.
void TintForMode(Graphic& graphic, Rgba byDay, Rgba byNight, bool animation) {
    constexpr float SWITCH_SECONDS = 0.5F;
    const Rgba color = DataWaterUtils::IsDarkMode() ? byNight : byDay;
    Tweens::Kill(graphic);
    if (animation) {
        Tweens::Tint(graphic, color, SWITCH_SECONDS).Id(graphic).Play();
    } else {
        graphic.SetColor(color);
    }
}

}  // namespace GameWaterSort

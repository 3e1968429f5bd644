#pragma once

#include "engine/ui/graphic.h"

namespace GameWaterSort {

/// Gives a graphic its colour for the stored mode, at once or as a cross-fade.
void TintForMode(Graphic& graphic, Rgba byDay, Rgba byNight, bool animation);

}  // namespace GameWaterSort

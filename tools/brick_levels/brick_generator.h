#pragma once

#include "legacy/brick/levels/level_info.h"

/// A mirror-symmetric wall that grows deeper and harder with the level. Always the same for a level.
LevelInfo GenerateBrickLevel(int level);

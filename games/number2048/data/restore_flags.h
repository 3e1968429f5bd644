/*
 * Hands out each game's restore flag by reference, keyed by its data class, for which a forward
 * declaration is enough.
 */
#pragma once

#include "games/common/data/restore_flag.h"

class DropData;
class ShootData;

inline bool& ShootRestoreFlag() {
    return RestoreFlagOf<ShootData>();
}

inline bool& DropRestoreFlag() {
    return RestoreFlagOf<DropData>();
}

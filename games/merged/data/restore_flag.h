/*
 * Exposes the restore flag belonging to `MergedData`, by reference, so callers can change it.
 */
#pragma once

#include "games/common/data/restore_flag.h"

namespace GameMerged {

// A declaration is enough, as the type only selects the flag.
class MergedData;

inline bool& RestoreFlag() {
    return RestoreFlagOf<MergedData>();
}

}  // namespace GameMerged

/*
 * Gives callers a writable reference to the restore flag of ZanthData.
 */
#pragma once

#include "games/common/data/restore_flag.h"

namespace GameZanth {

class ZanthData;

inline bool& RestoreFlag() {
    return RestoreFlagOf<ZanthData>();
}

}  // namespace GameZanth

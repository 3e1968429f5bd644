/*
 * Keeps the edit switch in `AppState` and returns a reference, so callers change it by assignment.
 */
#include "legacy/brick/model/board_config.h"

#include "engine/core/app_state.h"

namespace {

struct EditMode {
    bool on = false;
};

}  // namespace

bool& BoardConfig::EDIT_MODE() {
    return AppState<EditMode>().on;
}

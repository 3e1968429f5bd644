/*
 * Builds the closing dialog of the guide from Zanth's data and the jump to its scene.
 */
#include "games/zanth/dialogs/hex_dialogs.h"

#include "games/zanth/data/data_hex_utils.h"
#include "shell/core/scene_controller.h"

namespace GameZanth {

DialogHexTutorialDone::DialogHexTutorialDone()
    : GuideDoneDialog({{DataHexUtils::Data(), SceneController::GotoGameZanth}}) {}

}  // namespace GameZanth

/*
 * Gives the guide's closing dialog this game's data and the function that opens its scene.
 */
#include "games/merged/dialogs/merged_dialogs.h"

#include "games/merged/data/data_merged_utils.h"
#include "shell/core/scene_controller.h"

namespace GameMerged {

DialogGuideDoneMerged::DialogGuideDoneMerged()
    : GuideDoneDialog({{DataMergedUtils::Data(), SceneController::GotoGameMerged}}) {}

}  // namespace GameMerged

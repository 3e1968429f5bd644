/*
 * Pairs each number game's data with the function that opens its scene, and leaves the rest to the
 * shared guide dialog.
 */
#include "games/number2048/dialogs/dialog_guide_done_2048.h"

#include "games/number2048/data/data_drop2048_utils.h"
#include "games/number2048/data/data_shoot_utils.h"
#include "shell/core/scene_controller.h"

DialogGuideDone2048::DialogGuideDone2048()
    : GuideDoneDialog({{DataDrop2048Utils::Data(), SceneController::GotoGameDrop2048},
                       {DataShootUtils::Data(), SceneController::GotoGameShoot2048}}) {}

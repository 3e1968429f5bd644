#include "games/number2048/dialogs/dialog_guide_done_2048.h"

#include "games/number2048/data/data_drop2048_utils.h"
#include "games/number2048/data/data_shoot_utils.h"
#include "shell/core/scene_controller.h"

void DialogGuideDone2048::StartGame(const std::string& game) {
    if (game == GameConfig::GAME_DROP_2048) {
        DataDrop2048Utils::SetGuideComplete(true);
        SceneController::GotoGameDrop2048(false);
    } else if (game == GameConfig::GAME_SHOOT_2048) {
        DataShootUtils::SetGuideComplete(true);
        SceneController::GotoGameShoot2048(false);
    }
}

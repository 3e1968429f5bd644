#include "games/zanth/dialogs/hex_dialogs.h"

#include "games/zanth/data/data_hex_utils.h"
#include "shell/core/game_config.h"
#include "shell/core/scene_controller.h"

namespace GameZanth {

void DialogHexTutorialDone::StartGame(const std::string& game) {
    if (game != GameConfig::GAME_ZANTH) return;
    DataHexUtils::SetGuideComplete(true);
    SceneController::GotoGameZanth(false);
}

}  // namespace GameZanth

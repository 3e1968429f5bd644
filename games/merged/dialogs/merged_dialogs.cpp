#include "games/merged/dialogs/merged_dialogs.h"

#include "games/merged/data/data_merged_utils.h"
#include "shell/core/game_config.h"
#include "shell/core/scene_controller.h"

namespace GameMerged {

void DialogGuideDoneMerged::StartGame(const std::string& game) {
    if (game != GameConfig::GAME_MERGED) return;
    DataMergedUtils::SetGuideComplete(true);
    SceneController::GotoGameMerged(false);
}

}  // namespace GameMerged

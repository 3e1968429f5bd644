/*
 * Carries the dialog's outcome to the `GameMergedController` of the current scene, which is looked
 * up afresh each time; without one, nothing happens. A refusal reaches it only when the game is
 * over.
 */
#include "games/extras/common/refresh_dialog.h"

#include "engine/engine.h"
#include "engine/scene/canvas.h"
#include "games/merged/controller/game_merged_controller.h"

namespace {

GameMergedController* FindController() {
    return Engine::Current().SceneCanvas().Find<GameMergedController>(GameMergedController::NODE_NAME);
}

}  // namespace

void RefreshDialog::OnPaid(bool useCoin, int slot) {
    if (auto* controller = FindController()) controller->DoRefresh(useCoin, slot);
}

void RefreshDialog::OnDeclined(bool gameover) {
    auto* controller = FindController();
    if (controller && gameover) controller->OnGiveUp();
}

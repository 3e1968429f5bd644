/*
 * Passes the outcome of the hammer offer to the controller in the scene; without a controller, the
 * outcome is dropped.
 */
#include "games/block1010/dialogs/dialog_knock_sc.h"

#include "games/block1010/controller/game1010_controller.h"

void DialogKnockSc::OnPaid(bool useCoin, int slot) {
    if (auto* controller = Game1010Controller::InScene()) controller->DoKnock(useCoin, slot);
}

void DialogKnockSc::OnDeclined(bool gameover) {
    auto* controller = Game1010Controller::InScene();
    if (!controller) return;
    if (gameover) {
        controller->OnGiveUp();
    } else {
        controller->OnHammerDeclined();
    }
}

/*
 * Gives the base dialog its entrance, its text key and three named button actions. Each click
 * handler ends by calling on the base class to pay and revive, play a video or give up.
 */
#include "games/common/tile_merge/dialogs/merge_revive_dialog.h"

#include "shell/core/audio_manager.h"

namespace TileMerge {

MergeReviveDialog::MergeReviveDialog()
    : ReviveDialog({.entrance = {Entrance::Side::BELOW, {0, 50}},
                    .textKey = "REVIVE_TILE_MERGE_TEXT",
                    .useCoins = {"OnClickReviveCoin", [this] { OnClickReviveCoin(); }},
                    .watch = {"OnClickReviveAd", [this] { OnClickReviveAd(); }},
                    .giveUp = {"OnClickGiveUp", [this] { OnClickGiveUp(); }}}) {}

void MergeReviveDialog::OnClickReviveCoin() {
    AudioManager::Instance().PlayClick();
    // The revive hangs on this result: when the payment does not go through, the player only gets
    // the message.
    if (PayCoins()) {
        DoRevive(true, 0);
    } else {
        ShowMessage("Not enough coins.");
    }
}

void MergeReviveDialog::OnClickGiveUp() {
    AudioManager::Instance().PlayClick();
    DoGiveUp();
}

}  // namespace TileMerge

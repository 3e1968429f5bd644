/*
 * Fits the shared revive dialog with the number games' text, handlers and sounds. A successful
 * payment revives at once, and the video button starts the base dialog's video; giving up and
 * running out of time end in the same method.
 */
#include "games/number2048/dialogs/dialog_revive_2048.h"

#include "games/number2048/dialogs/offer_buttons.h"
#include "shell/core/audio_manager.h"

DialogRevive2048::DialogRevive2048()
    : ReviveDialog({.entrance = {Entrance::Side::LEFT},
                    .textKey = "NUMBER_REVIVE_TEXT",
                    .useCoins = {"OnClickUseCoin", [this] { OnClickUseCoin(); }},
                    .watch = {"OnClickWatch", [this] { OnClickWatch(); }},
                    .giveUp = {"OnGiveUp", [this] { OnGiveUp(); }}}) {
    SetName("DialogRevive2048");
    // The label exists only once the base constructor has built the button, and a later lookup has
    // to use the new name.
    btnCoin->Get("coinNeedText").SetName("revivePrice");
}

void DialogRevive2048::ShowButtonHighlight(float delay) {
    btnCoin->StartShine(OfferButtons::HIGHLIGHT, delay);
    btnWatch->StartShine(OfferButtons::HIGHLIGHT, delay);
}

void DialogRevive2048::OnClickUseCoin() {
    // A failed payment only shows a message, so the offer stays open.
    if (PayCoins()) {
        Revive(true);
    } else {
        AudioManager::Instance().PlayClick();
        ShowMessage(OfferButtons::NOT_ENOUGH_COINS);
    }
}

void DialogRevive2048::OnGiveUp() {
    // The click is also heard when the time runs out, since `OnTimeUp` comes through here.
    AudioManager::Instance().PlayClick();
    DoGiveUp();
}

void DialogRevive2048::OnTick() {
    AudioManager::Instance().PlayClock();
}

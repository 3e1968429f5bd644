/*
 * Asks for consent to adverts and remembers the answer in the store. `ShowFormIfRequired` answers
 * at once when the question is settled; otherwise a form on the overlay keeps the callback until a
 * button is pressed. Outside `AdMode::SHOW` the stored answer is not looked at, and adverts are
 * allowed.
 */
#include "platform/desktop/stand_ins/local_consent.h"

#include <utility>

#include "engine/engine.h"
#include "engine/host/key_value_store.h"
#include "platform/desktop/stand_ins/look.h"

using namespace StandInLook;

namespace {

// These words are both written to the store and compared with it; changing one would make earlier
// answers count as none, and the form would come back.
constexpr const char* ACCEPTED = "accepted";
constexpr const char* DECLINED = "declined";

class ConsentForm : public Blocker {
public:
    explicit ConsentForm(Consent::Done done) : Blocker(FullScreen("ConsentForm")), done(std::move(done)) {
        constexpr float DIM_ALPHA = 0.75F;
        Add<Image>(FullScreen("Dim"), "", BLACK.WithAlpha(DIM_ALPHA));
        Node& card = AddCard(*this, "Allow adverts?", 1020);
        AddParagraph(card, Row("Text", HEADER_HEIGHT, 360),
                     "Adverts here are local placeholders, and no data leaves this computer.\n\n"
                     "Without them there are no video rewards. You are asked only once.");
        // On the card's 1020 units the two buttons span 660 to 790 and 825 to 955.
        AddTextButton(card, "OnClickAccept", 660, "Allow", GO, [this] { Answer(ACCEPTED); });
        AddTextButton(card, "OnClickDecline", 825, "No adverts", QUIET, [this] { Answer(DECLINED); });
    }

private:
    void Answer(const char* answer) {
        // Stored before `done` runs, so `CanRequestAds` gives the new answer inside it.
        Store().SetString(LocalConsent::KEY_ANSWER, answer);
        Destroy();
        // Both answers end in the same empty result; `CanRequestAds` tells them apart.
        done(std::nullopt);
    }

    Consent::Done done;
};

}  // namespace

void LocalConsent::ShowFormIfRequired(Done done) {
    if (CanRequestAds() || Store().GetString(KEY_ANSWER) == DECLINED) {
        done(std::nullopt);
    } else {
        Engine::Current().Overlay().Add<ConsentForm>(std::move(done));
    }
}

bool LocalConsent::CanRequestAds() const {
    return !asks || Store().GetString(KEY_ANSWER) == ACCEPTED;
}

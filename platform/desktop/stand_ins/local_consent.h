#pragma once

#include "platform/consent.h"
#include "platform/desktop/stand_ins/ad_mode.h"

/// A consent form that is asked once, and whose answer is kept in the store. The app runs on
/// behind the form, but cannot be touched.
class LocalConsent final : public Consent {
public:
    /// Holds "accepted" or "declined"; anything else means that the form has not been answered.
    static constexpr const char* KEY_ANSWER = "STAND_IN_CONSENT";

    explicit LocalConsent(AdMode mode) : asks(mode == AdMode::SHOW) {}

    void UpdateInformation(ConsentRequest /*request*/, Done done) override { done(std::nullopt); }
    void ShowFormIfRequired(Done done) override;
    bool CanRequestAds() const override;

private:
    bool asks;
};

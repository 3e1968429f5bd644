#pragma once

#include <functional>
#include <optional>
#include <string>

struct ConsentRequest {
    bool underAgeOfConsent = false;
};

/// Asks the player whether adverts may be shown, and remembers the answer.
class Consent {
public:
    using Done = std::function<void(std::optional<std::string> error)>;

    virtual ~Consent() = default;

    virtual void UpdateInformation(ConsentRequest request, Done done) = 0;
    /// Done when the form has been dismissed, or at once when none is needed.
    virtual void ShowFormIfRequired(Done done) = 0;
    virtual bool CanRequestAds() const = 0;
};

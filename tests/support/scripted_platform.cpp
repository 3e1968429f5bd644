/*
 * Turns requests to a phone into lines of text in `calls` and answers them from the script. A
 * request that owes an answer records itself first, unless it is the analytics check, and then
 * hands its callback to `Answer`, which runs it at once or queues it until `ReleaseAnswers`. The
 * outcome is read from the script's fields when the answer runs, not when the request is made, so
 * a test can change the script while answers are held.
 */
#include "tests/support/scripted_platform.h"

#include <algorithm>

#include <fmt/core.h>

namespace {

const char* NameOf(AdFormat format) {
    if (format == AdFormat::INTERSTITIAL) return "interstitial";
    return format == AdFormat::REWARDED ? "rewarded" : "app-open";
}

const char* NameOf(BannerPosition position) {
    return position == BannerPosition::TOP ? "top" : "bottom";
}

}  // namespace

// Shares the phone's log, so banner requests stand in `calls` in order with the others. It holds a
// plain reference, so the phone must outlive it.
class ScriptedPlatform::Banner final : public BannerAd {
public:
    explicit Banner(ScriptedPlatform& phone) : phone(phone) {}

    void Load(std::function<void()> onOpened) override {
        phone.calls.emplace_back("load banner");
        // A second load replaces the callback of the first.
        phone.openBanner = std::move(onOpened);
    }
    void SetVisible(bool visible) override {
        phone.calls.emplace_back(visible ? "show banner" : "hide banner");
    }
    void SetPosition(BannerPosition position) override {
        phone.calls.push_back(fmt::format("move banner {}", NameOf(position)));
    }

private:
    ScriptedPlatform& phone;
};

void ScriptedPlatform::Answer(std::function<void()> answer) {
    if (holdAnswers) {
        heldAnswers.push_back(std::move(answer));
    } else {
        answer();
    }
}

void ScriptedPlatform::ReleaseAnswers() {
    // Off before the answers run, so that a request made from inside one of them is answered at
    // once and not queued again.
    holdAnswers = false;
    // The queue is emptied first, so an answer that turns holding back on can add to it without
    // disturbing this loop.
    for (const auto& answer : std::exchange(heldAnswers, {})) {
        answer();
    }
}

int ScriptedPlatform::CountCalls(const std::string& prefix) const {
    // A prefix can match more than one kind of request: "load" counts "load banner" as well as
    // "load rewarded UNIT".
    return static_cast<int>(
        std::ranges::count_if(calls, [&](const std::string& call) { return call.starts_with(prefix); }));
}

std::unique_ptr<BannerAd> ScriptedPlatform::CreateBanner(const std::string& unit, BannerPosition position) {
    calls.push_back(fmt::format("create banner {} {}", NameOf(position), unit));
    return std::make_unique<Banner>(*this);
}

void ScriptedPlatform::Load(AdFormat format, const std::string& unit,
                            std::function<void(AdLoadResult)> done) {
    calls.push_back(fmt::format("load {} {}", NameOf(format), unit));
    Answer([this, format, done = std::move(done)] {
        if (failingLoads.contains(format)) {
            done({.error = failingLoads.at(format)});
        } else {
            // A fresh advert for each successful load, also kept in `ads`, so `Ad` finds the very
            // object the caller received.
            done({.ad = ads[format] = std::make_shared<ScriptedAd>()});
        }
    });
}

void ScriptedPlatform::UpdateInformation(ConsentRequest request, Done done) {
    calls.emplace_back(request.underAgeOfConsent ? "update consent, under age" : "update consent");
    Answer([this, done = std::move(done)] { done(consentUpdateError); });
}

void ScriptedPlatform::ShowFormIfRequired(Done done) {
    calls.emplace_back("consent form");
    Answer([this, done = std::move(done)] { done(consentFormError); });
}

void ScriptedPlatform::CheckDependencies(std::function<void(bool)> done) {
    Answer([this, done = std::move(done)] { done(analyticsAvailable); });
}

void ScriptedPlatform::LogEvent(const std::string& name, const std::string& parameter, int value) {
    calls.push_back(fmt::format("event {} {}={}", name, parameter, value));
}

void ScriptedPlatform::Start(const std::string& appKey, const std::string& channel) {
    calls.push_back(fmt::format("start analytics {} {}", appKey, channel));
}

void ScriptedPlatform::SignIn(std::function<void(bool)> done) {
    calls.emplace_back("sign in");
    Answer([this, done = std::move(done)] {
        // Set before the callback, which may ask `IsSignedIn`. A refused sign-in also clears an
        // earlier one.
        signedIn = signInSucceeds;
        done(signedIn);
    });
}

void ScriptedPlatform::ReportScore(const std::string& board, std::int64_t score) {
    calls.push_back(fmt::format("score {} {}", board, score));
}

void ScriptedPlatform::ReportProgress(const std::string& achievement, double percent) {
    calls.push_back(fmt::format("progress {} {}", achievement, percent));
}

void ScriptedPlatform::RegisterChannel(const NotificationChannel& channel) {
    calls.push_back(fmt::format("channel {}|{}|{}|{}", channel.id, channel.name, channel.description,
                                static_cast<int>(channel.importance)));
}

void ScriptedPlatform::Schedule(const Notification& notification, const std::string& channelId) {
    scheduled.emplace_back(notification, channelId);
}

void ScriptedPlatform::Vibrate(std::int64_t milliseconds) {
    calls.push_back(fmt::format("vibrate {}", milliseconds));
}

void ScriptedPlatform::Share(const ShareRequest& request) {
    calls.push_back(fmt::format("share {}|{}|{}|{}", request.chooserTitle, request.mimeType, request.subject,
                                request.text));
}

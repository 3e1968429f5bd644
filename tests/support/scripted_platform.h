/*
 * Stands in for the phone's adverts, consent, analytics, boards, notifications and device in
 * tests. One object implements the seven interfaces, so they share one script and one log, and the
 * order of requests across them can be checked. A test sets the script's fields, hands `Parts()`
 * to the code under test, and then reads `calls` and `scheduled` or raises an advert's events
 * itself. The interfaces are private bases, so outside code reaches them through `Parts()`.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"

/// An advert that does nothing by itself: the test raises its events.
struct ScriptedAd final : FullScreenAd {
    // Kept for the test to call, as in `events.closed()`; a later `SetEvents` replaces the whole
    // set.
    AdEvents events;
    // Answers `CanShow` alone: `Show` counts a call even when this is false.
    bool showable = true;
    int showCount = 0;

    void SetEvents(AdEvents value) override { events = std::move(value); }
    bool CanShow() const override { return showable; }
    void Show() override { ++showCount; }
};

/// A phone that writes down every request, and fails, refuses or delays as the test says. Left
/// alone, it grants everything at once.
class ScriptedPlatform final : Adverts,
                               Consent,
                               EventAnalytics,
                               LevelAnalytics,
                               Boards,
                               Notifications,
                               Device {
public:
    // Must be a member, since the conversions to private bases work inside the class. The phone
    // has to outlive whatever uses the parts.
    Platform Parts() { return {*this, *this, *this, *this, *this, *this, *this}; }

    // The script

    DeviceKind kind = DeviceKind::ANDROID_PHONE;
    std::optional<int> systemLevel;
    // Passed as it is to the callback of the consent update, as the next one is to that of the
    // form; empty stands for no error.
    std::optional<std::string> consentUpdateError;
    std::optional<std::string> consentFormError;
    // Read directly by `CanRequestAds`, with no wait for held answers; neither the update nor the
    // form changes it.
    bool consentGiven = true;
    /// Loads of these formats fail, with the given reason or with none.
    std::map<AdFormat, std::optional<std::string>> failingLoads;
    bool analyticsAvailable = true;
    bool signInSucceeds = true;
    // Written by each answered sign-in; preset it to start with a player who is already signed in.
    bool signedIn = false;
    /// While on, every answer waits for `ReleaseAnswers`.
    bool holdAnswers = false;

    void ReleaseAnswers();

    // What happened

    /// One line a request, such as "load rewarded UNIT", "vibrate 10" or "toast TEXT".
    std::vector<std::string> calls;
    // What is still due: `CancelAll` empties the list and leaves no line in `calls`.
    std::vector<std::pair<Notification, std::string>> scheduled;
    // The callback of the last banner load. Empty until a banner is loaded, and calling it then
    // throws `std::bad_function_call`.
    std::function<void()> openBanner;

    // Empties the log as well, so the next check sees just the requests made since.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
    int CountCalls(const std::string& prefix) const;
    /// The advert of a format that was loaded last; there must be one.
    ScriptedAd& Ad(AdFormat format) const { return *ads.at(format); }

private:
    class Banner;

    void Answer(std::function<void()> answer);

    void Initialize() override { calls.emplace_back("initialize adverts"); }
    std::unique_ptr<BannerAd> CreateBanner(const std::string& unit, BannerPosition position) override;
    void Load(AdFormat format, const std::string& unit, std::function<void(AdLoadResult)> done) override;

    void UpdateInformation(ConsentRequest request, Done done) override;
    void ShowFormIfRequired(Done done) override;
    bool CanRequestAds() const override { return consentGiven; }

    void CheckDependencies(std::function<void(bool)> done) override;
    void LogEvent(const std::string& name) override { calls.push_back("event " + name); }
    void LogEvent(const std::string& name, const std::string& parameter, int value) override;

    void Start(const std::string& appKey, const std::string& channel) override;
    void StartLevel(const std::string& level) override { calls.push_back("level start " + level); }
    void FinishLevel(const std::string& level) override { calls.push_back("level finish " + level); }
    void FailLevel(const std::string& level) override { calls.push_back("level fail " + level); }
    void ReportPause() override { calls.emplace_back("report pause"); }
    void ReportResume() override { calls.emplace_back("report resume"); }
    void ReportProcessEnd() override { calls.emplace_back("report end"); }

    void Activate() override { calls.emplace_back("activate boards"); }
    void SignIn(std::function<void(bool)> done) override;
    bool IsSignedIn() const override { return signedIn; }
    void ReportScore(const std::string& board, std::int64_t score) override;
    void ShowAllBoards() override { calls.emplace_back("show boards"); }
    void ShowBoard(const std::string& board) override { calls.push_back("show board " + board); }
    void ReportProgress(const std::string& achievement, double percent) override;
    void ShowAchievements() override { calls.emplace_back("show achievements"); }

    void CancelAll() override { scheduled.clear(); }
    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const Notification& notification, const std::string& channelId) override;

    DeviceKind Kind() const override { return kind; }
    std::optional<int> SystemLevel() const override { return systemLevel; }
    void Vibrate(std::int64_t milliseconds) override;
    void ShowToast(const std::string& text) override { calls.push_back("toast " + text); }
    void OpenUrl(const std::string& url) override { calls.push_back("open " + url); }
    void Share(const ShareRequest& request) override;

    // A failed load leaves the earlier advert of its format here.
    std::map<AdFormat, std::shared_ptr<ScriptedAd>> ads;
    std::vector<std::function<void()>> heldAnswers;
};

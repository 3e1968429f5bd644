/*
 * Stands in for analytics and notifications with classes that hold no state, so their calls may
 * come in any order and change nothing but the log.
 */
#pragma once

#include "platform/analytics.h"
#include "platform/notifications.h"

// Services that show the player nothing while the app runs. Each request is a line in the debug log.

class LoggedEventAnalytics final : public EventAnalytics {
public:
    // Answers before it returns, so the caller has to be ready for `done` during the call.
    void CheckDependencies(std::function<void(bool available)> done) override { done(true); }
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameter, int value) override;
};

// Each report goes through the private `Log`, which puts one common prefix before it. The key
// passed to `Start` is left out of the line.
class LoggedLevelAnalytics final : public LevelAnalytics {
public:
    void Start(const std::string& /*appKey*/, const std::string& channel) override {
        Log("start on " + channel);
    }
    void StartLevel(const std::string& level) override { Log("level start " + level); }
    void FinishLevel(const std::string& level) override { Log("level finish " + level); }
    void FailLevel(const std::string& level) override { Log("level fail " + level); }
    void ReportPause() override { Log("pause"); }
    void ReportResume() override { Log("resume"); }
    void ReportProcessEnd() override { Log("process end"); }

private:
    static void Log(const std::string& report);
};

// Nothing is kept of a schedule, so `CancelAll` has nothing to withdraw and only logs the request.
class LoggedNotifications final : public Notifications {
public:
    void CancelAll() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const Notification& notification, const std::string& channelId) override;
};

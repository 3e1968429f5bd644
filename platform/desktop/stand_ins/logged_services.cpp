/*
 * Turns analytics and notification requests into debug log lines and does nothing more with them,
 * so a scheduled notification is never delivered.
 */
#include "platform/desktop/stand_ins/logged_services.h"

#include <fmt/core.h>

#include "engine/host/clock.h"
#include "engine/host/log.h"

void LoggedEventAnalytics::LogEvent(const std::string& name) {
    LogDebug("Analytics: event " + name);
}

void LoggedEventAnalytics::LogEvent(const std::string& name, const std::string& parameter, int value) {
    // Goes through the plain overload for its prefix: `win`, `stars` and 3 give "Analytics: event
    // win stars=3".
    LogEvent(fmt::format("{} {}={}", name, parameter, value));
}

void LoggedLevelAnalytics::Log(const std::string& report) {
    LogDebug("Analytics: " + report);
}

void LoggedNotifications::CancelAll() {
    LogDebug("Notifications: all cancelled");
}

void LoggedNotifications::RegisterChannel(const NotificationChannel& channel) {
    LogDebug(fmt::format("Notifications: channel {} ({})", channel.id, channel.name));
}

void LoggedNotifications::Schedule(const Notification& notification, const std::string& channelId) {
    // Rounds to the nearest minute, with halves to the even one: 90 seconds and 150 seconds both
    // give 2. A time already past gives 0 or less.
    const auto delay = std::chrono::round<std::chrono::minutes>(notification.fireTime - UtcNow());
    LogDebug(fmt::format("Notifications: in {} min on {}: {} / {}", delay.count(), channelId,
                         notification.title, notification.text));
}

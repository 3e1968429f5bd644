/*
 * Builds two reminders from one reading of the clock and schedules them on a single channel, after
 * clearing whatever was there before.
 */
#include "services/notification_manager.h"

#include <chrono>
#include <utility>

#include "engine/host/clock.h"
#include "engine/host/random.h"
#include "platform/notifications.h"

namespace {

constexpr const char* CHANNEL_ID = "channel_id";
constexpr std::chrono::hours RIVALS_DELAY{8};
constexpr std::chrono::hours REWARD_DELAY{32};
constexpr int FEWEST_RIVALS = 5;
constexpr int MOST_RIVALS = 47;

Notification Reminder(std::string title, std::string text, UtcTime fireTime) {
    return {.title = std::move(title),
            .text = std::move(text),
            .fireTime = fireTime,
            .smallIcon = "icon_small",
            .largeIcon = "icon_large",
            .autoCancel = true};
}

}  // namespace

void NotificationManager::ScheduleNotification() {
    // Has to come before the scheduling, or it would remove the new reminders too. Repeated calls
    // thus leave two reminders rather than a growing pile.
    notifications.CancelAll();
    // Registered ahead of the reminders because both are scheduled under this channel's id.
    notifications.RegisterChannel({.id = CHANNEL_ID,
                                   .name = "Default Channel",
                                   .description = "Generic notifications",
                                   .importance = NotificationChannel::Importance::HIGH});

    const UtcTime now = UtcNow();
    // The number is drawn at random and owes nothing to any leaderboard; the + 1 lets 47 itself
    // come up.
    const int rivals = EffectRandom().Range(FEWEST_RIVALS, MOST_RIVALS + 1);
    notifications.Schedule(Reminder(std::to_string(rivals) + " players surpassed your record.", "Let's play!",
                                    now + RIVALS_DELAY),
                           CHANNEL_ID);
    notifications.Schedule(Reminder("Reward Ready", "Check out your free gems today!", now + REWARD_DELAY),
                           CHANNEL_ID);
}

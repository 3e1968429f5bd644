#pragma once

#include <string>

#include "engine/scene/service.h"

class Notifications;

/// Reminds the player of the app with local notifications.
class NotificationManager : public Service<NotificationManager> {
public:
    explicit NotificationManager(Notifications& notifications)
        : Service("NotificationManager"), notifications(notifications) {}

    /// Replaces all of the app's notifications with two reminders, in 8 and in 32 hours.
    void ScheduleNotification();

    std::string GetTitle() const { return "Let's play amazing new levels."; }
    std::string GetText() const { return "💎💎💎Check out your free gems today!"; }

private:
    Notifications& notifications;
};

#pragma once

#include <chrono>
#include <string>

struct NotificationChannel {
    enum class Importance { LOW = 2, NORMAL = 3, HIGH = 4 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::NORMAL;
};

/// A notification that fires once.
struct Notification {
    std::string title;
    std::string text;
    std::chrono::system_clock::time_point fireTime;
    /// The names of two pictures in the resource folder "Images/notifications".
    std::string smallIcon;
    std::string largeIcon;
    /// Whether a tap takes it off the screen.
    bool autoCancel = false;
};

class Notifications {
public:
    virtual ~Notifications() = default;

    /// Those that wait, and those already shown.
    virtual void CancelAll() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const Notification& notification, const std::string& channelId) = 0;
};

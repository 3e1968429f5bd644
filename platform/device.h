#pragma once

#include <cstdint>
#include <optional>
#include <string>

enum class DeviceKind { ANDROID_PHONE, IPHONE, OTHER };

struct ShareRequest {
    std::string chooserTitle;
    std::string mimeType;
    std::string subject;
    std::string text;
};

/// The phone itself.
class Device {
public:
    virtual ~Device() = default;

    virtual DeviceKind Kind() const = 0;
    /// The level of the operating system's interface; nothing when asking for it fails.
    virtual std::optional<int> SystemLevel() const = 0;

    virtual void Vibrate(std::int64_t milliseconds) = 0;
    /// A short message of the system's, above everything.
    virtual void ShowToast(const std::string& text) = 0;
    /// A web, mail or store address.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Share(const ShareRequest& request) = 0;
};

#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/device.h"

/// The two ways in which text leaves the app. Each says whether it worked.
struct DesktopLinks {
    std::function<bool(const std::string& text)> copyToClipboard;
    std::function<bool(const std::string& url)> openUrl;
};

/// The desktop, reporting itself as a phone so that every phone path runs. Links and shared text go
/// to the clipboard; a web or mail link is opened as well.
class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(DesktopLinks links) : links(std::move(links)) {}

    DeviceKind Kind() const override { return DeviceKind::ANDROID_PHONE; }
    /// There is no phone system to ask.
    std::optional<int> SystemLevel() const override { return std::nullopt; }

    void Vibrate(std::int64_t milliseconds) override;
    void ShowToast(const std::string& text) override;
    void OpenUrl(const std::string& url) override;
    void Share(const ShareRequest& request) override;

private:
    void Copy(const std::string& text, const std::string& confirmation);

    DesktopLinks links;
};

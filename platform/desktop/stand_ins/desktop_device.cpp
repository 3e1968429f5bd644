/*
 * Carries out device requests with what a desktop has: vibration becomes a log line, while links
 * and shared text go to the clipboard, with a toast for the result.
 */
#include "platform/desktop/stand_ins/desktop_device.h"

#include <fmt/core.h>

#include "engine/host/log.h"
#include "platform/desktop/stand_ins/system_toast.h"

namespace {

bool IsWebOrMailLink(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
}

}  // namespace

void DesktopDevice::Vibrate(std::int64_t milliseconds) {
    LogDebug(fmt::format("Vibration: {} ms", milliseconds));
}

void DesktopDevice::ShowToast(const std::string& text) {
    SystemToast::Show(text);
}

void DesktopDevice::OpenUrl(const std::string& url) {
    Copy(url, "Link copied to the clipboard.");
    // Links with other prefixes are copied but not opened. The copy and its toast come first, so a
    // failure to open reaches only the log.
    if (IsWebOrMailLink(url) && !links.openUrl(url)) LogError("Could not open " + url);
}

void DesktopDevice::Share(const ShareRequest& request) {
    Copy(request.text, "Invitation copied to the clipboard.");
}

void DesktopDevice::Copy(const std::string& text, const std::string& confirmation) {
    ShowToast(links.copyToClipboard(text) ? confirmation : "Could not copy to the clipboard.");
}

/*
 * Gives the game static calls for vibration, system messages, links and sharing, each passed to
 * the `Device` held by the service instance, which must therefore exist first. Links go through
 * `OpenUrl`, which switches off the advert on resume before leaving the app.
 */
#include "services/common_utils.h"

#include <fmt/core.h>

#include "platform/device.h"
#include "services/global_manager.h"
#include "shell/core/accounts.h"
#include "shell/core/game_config.h"
#include "shell/core/user_data.h"

namespace {
constexpr std::int64_t SHORT_MILLISECONDS = 10;
constexpr std::int64_t MEDIUM_MILLISECONDS = 100;
constexpr std::int64_t LONG_MILLISECONDS = 500;
}  // namespace

void CommonUtils::VibrateShort() {
    VibrateFor(SHORT_MILLISECONDS);
}

void CommonUtils::VibrateMedium() {
    VibrateFor(MEDIUM_MILLISECONDS);
}

void CommonUtils::VibrateLong() {
    VibrateFor(LONG_MILLISECONDS);
}

void CommonUtils::VibrateFor(std::int64_t milli) {
    // The one place where the player's switch is read; the three fixed lengths come through here,
    // while `Vibrate` goes past it.
    if (UserData::IsVibrateEnable()) Vibrate(milli);
}

void CommonUtils::Vibrate(std::int64_t milliseconds) {
    Instance().device.Vibrate(milliseconds);
}

void CommonUtils::ShowSysMessage(const std::string& message) {
    Instance().device.ShowToast(message);
}

void CommonUtils::OpenUrl(const std::string& url) {
    GlobalManager::SetShowAdOnResume(false);
    Instance().device.OpenUrl(url);
}

void CommonUtils::GoToStore() {
    OpenUrl(fmt::format("market://details?id={}", Accounts::PACKAGE_NAME));
    // `OpenUrl` reports no outcome, so the vote is recorded without one.
    UserData::SetVoted(true);
}

void CommonUtils::ShareGame() {
    // Sharing doesn't pass through `OpenUrl`, so it must hold back the advert itself.
    GlobalManager::SetShowAdOnResume(false);
    Instance().device.Share({
        .chooserTitle = "Share your high score",
        .mimeType = "text/plain",
        .subject = "Check out this amazing game",
        .text =
            fmt::format("Get the Rimfall game from the link below. \nCheers!\n\n{}", Accounts::SHARE_LINK),
    });
}

void CommonUtils::GoToPrivacyPolicy() {
    OpenUrl(Accounts::PRIVACY_POLICY);
}

void CommonUtils::ContactUs() {
    // The subject is part of a URL, so its spaces are written as `%20`.
    OpenUrl(fmt::format("mailto:{}?subject=Question%20on%20Rimfall", Accounts::MAIL_US));
}

#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/service.h"

class Device;

/// The app's direct calls to the phone. Whatever leads out of the app holds back the app-open
/// advert on the return.
class CommonUtils : public Service<CommonUtils> {
public:
    explicit CommonUtils(Device& device) : Service("CommonUtils"), device(device) {}

    static CommonUtils& GetInstance() { return Instance(); }

    /// These four obey the player's vibration switch.
    static void VibrateShort();
    static void VibrateMedium();
    static void VibrateLong();
    static void VibrateFor(std::int64_t milli);
    /// Vibrates whatever the switch says.
    static void Vibrate(std::int64_t milliseconds);

    static void ShowSysMessage(const std::string& message);

    static void OpenUrl(const std::string& url);
    /// Counts as the player's vote, whether or not the store opens.
    static void GoToStore();
    static void ShareGame();
    static void GoToPrivacyPolicy();
    static void ContactUs();

private:
    Device& device;
};

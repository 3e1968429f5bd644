/*
 * Watches the back key frame by frame on Android phones and quits on a second press that comes
 * soon enough after the first. Separately, a flag that any code can clear holds back the advert
 * for one resume.
 */
#include "services/global_manager.h"

#include <utility>

#include "services/ads_manager.h"
#include "services/common_utils.h"
#include "shell/core/game_utils.h"

namespace {
constexpr std::int64_t EXIT_WINDOW_MILLISECONDS = 1000;
}

GlobalManager::GlobalManager(DeviceKind device) : Service("GlobalManager") {
    SetUpdating(device == DeviceKind::ANDROID_PHONE);
}

void GlobalManager::OnUpdate() {
    if (!Engine::Current().GetInput().BackPressed()) return;
    const std::int64_t now = GameUtils::CurrentTimeStampMilliSec();
    // Negative when the clock has been set back, which must not turn a single press into an exit.
    const std::int64_t sinceLastPress = now - lastBackBtnPressTime;
    if (sinceLastPress >= 0 && sinceLastPress < EXIT_WINDOW_MILLISECONDS) {
        Engine::Current().Quit();
        return;
    }
    CommonUtils::ShowSysMessage("Press again to exit game.");
    // Opens a new window even after a late press: presses at 0, 1000 and 1500 ms past some moment
    // quit at 1500, because 1000 is not below the limit.
    lastBackBtnPressTime = now;
}

void GlobalManager::OnApplicationPause(bool paused) {
    if (paused) return;
    // Reads the flag and sets it again in one step, so clearing it costs a single advert.
    if (std::exchange(showAdOnResume, true)) AdsManager::Instance().ShowOpenAdIfAvailable();
}

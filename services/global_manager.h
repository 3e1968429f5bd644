#pragma once

#include <cstdint>

#include "engine/scene/service.h"
#include "platform/device.h"

/// Turns two quick presses of the back key into an exit, and offers the app-open advert whenever
/// the app comes back from the background.
class GlobalManager : public Service<GlobalManager> {
public:
    explicit GlobalManager(DeviceKind device);

    /// Switched off before the app itself sends the player away, so that no advert greets them on
    /// the one return that follows. That return switches it on again.
    static void SetShowAdOnResume(bool b) { Instance().showAdOnResume = b; }

protected:
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;

private:
    std::int64_t lastBackBtnPressTime = 0;
    bool showAdOnResume = true;
};

#pragma once

#include "engine/scene/service.h"
#include "platform/device.h"

class LevelAnalytics;

/// Reports every game's levels, and the app's life cycle, to the level analytics. Only an Android
/// phone sends reports.
class UmengManager : public Service<UmengManager> {
public:
    UmengManager(LevelAnalytics& analytics, DeviceKind device);

    static UmengManager& GetInstance() { return Instance(); }

    void LevelStart(int level);
    void LevelDone(int level);
    void LevelFailed(int level);

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void InitUmeng();
    bool Reports() const { return device == DeviceKind::ANDROID_PHONE; }

    LevelAnalytics& analytics;
    DeviceKind device;
};

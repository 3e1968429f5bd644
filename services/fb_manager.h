#pragma once

#include <string>

#include "engine/scene/service.h"

class EventAnalytics;

/// Sends named events to the event analytics. Events are dropped, not kept for later, until the
/// service has reported itself available.
class FBManager : public Service<FBManager> {
public:
    explicit FBManager(EventAnalytics& analytics);

    static void WaterSortLevelStart(int level);
    /// Levels 10, 25, 50 and 100 also send their milestone.
    static void WaterSortLevelDone(int level);

    static void PlayZanth() { LogIfReady("PlayZanth_Restore"); }
    static void PlayZanthNew() { LogIfReady("PlayZanth_New"); }
    static void StartPlay1010() { LogIfReady("Play1010_Restore"); }
    static void StartPlay1010New() { LogIfReady("Play1010_New"); }
    static void StartPlay2048() { LogIfReady("Play2048_Restore"); }
    static void StartPlay2048New() { LogIfReady("Play2048_New"); }

    /// The milestones are sent without asking whether the service is available.
    static void LogCompleteWaterLevel10() { Log("WaterLevelDone_10"); }
    static void LogCompleteWaterLevel25() { Log("WaterLevelDone_25"); }
    static void LogCompleteWaterLevel50() { Log("WaterLevelDone_50"); }
    static void LogCompleteWaterLevel100() { Log("WaterLevelDone_100"); }

private:
    static void Log(const std::string& event);
    static void LogIfReady(const std::string& event);

    EventAnalytics& analytics;
    bool initSuccess = false;
};

/*
 * Forwards game events to the analytics service, gated by `initSuccess`, which the dependency
 * check sets when it answers.
 */
#include "services/fb_manager.h"

#include <array>

#include "platform/analytics.h"
#include "services/on_main_loop.h"

namespace {

constexpr const char* LEVEL_PARAMETER = "Level";

struct Milestone {
    int level;
    void (*log)();
};

constexpr auto MILESTONES = std::to_array<Milestone>({
    {10, FBManager::LogCompleteWaterLevel10},
    {25, FBManager::LogCompleteWaterLevel25},
    {50, FBManager::LogCompleteWaterLevel50},
    {100, FBManager::LogCompleteWaterLevel100},
});

}  // namespace

FBManager::FBManager(EventAnalytics& analytics) : Service("FBManager"), analytics(analytics) {
    // The answer may come at once, later or never; until then `initSuccess` stays false.
    analytics.CheckDependencies(OnMainLoop(*this, [this](bool available) { initSuccess = available; }));
}

void FBManager::WaterSortLevelStart(int level) {
    if (Instance().initSuccess) Instance().analytics.LogEvent("WaterSort_Start", LEVEL_PARAMETER, level);
}

void FBManager::WaterSortLevelDone(int level) {
    if (!Instance().initSuccess) return;
    Instance().analytics.LogEvent("WaterSort_Done", LEVEL_PARAMETER, level);
    for (const Milestone& milestone : MILESTONES) {
        // Matches exact levels: finishing 25 sends `WaterSort_Done` and then `WaterLevelDone_25`,
        // finishing 26 only the first. The milestone functions don't check availability, so the
        // early return above does it for them.
        if (milestone.level == level) milestone.log();
    }
}

void FBManager::Log(const std::string& event) {
    Instance().analytics.LogEvent(event);
}

void FBManager::LogIfReady(const std::string& event) {
    if (Instance().initSuccess) Log(event);
}

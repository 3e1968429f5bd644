/*
 * Checks which analytics events and level reports reach the phone when game code calls FBManager
 * and UmengManager. Each test starts the services, makes the calls a game would make and compares
 * them with the list of texts that the fixture's phone has recorded. That list is shared by
 * everything the services do, so a test empties or filters it before it compares.
 */
#include <fmt/core.h>

#include "services/fb_manager.h"
#include "services/umeng_manager.h"
#include "shell/core/accounts.h"
#include "tests/support/services_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using AnalyticsTest = ServicesFixture;

TEST_F(AnalyticsTest, OnlyFourWaterLevelsAreMilestones) {
    StartServices();
    phone.calls.clear();
    FBManager::WaterSortLevelStart(10);
    FBManager::WaterSortLevelDone(10);
    EXPECT_THAT(phone.TakeCalls(), ElementsAre("event WaterSort_Start Level=10",
                                               "event WaterSort_Done Level=10", "event WaterLevelDone_10"));

    // The range runs past 25, 50 and 100 and on to 200, so a milestone at some other level in it
    // would show up as an extra entry.
    for (int level = 11; level <= 200; ++level) {
        FBManager::WaterSortLevelDone(level);
    }
    // Each finished level also logs a plain WaterSort_Done event, which has to go before the
    // milestones can be compared alone.
    std::erase_if(phone.calls,
                  [](const std::string& call) { return call.starts_with("event WaterSort_Done"); });
    EXPECT_THAT(phone.calls, ElementsAre("event WaterLevelDone_25", "event WaterLevelDone_50",
                                         "event WaterLevelDone_100"));
}

TEST_F(AnalyticsTest, EventsAreDroppedUntilTheServiceIsAvailable) {
    for (const bool available : {true, false}) {
        Relaunch();
        phone.calls.clear();
        phone.analyticsAvailable = available;
        // While the answer is held, availability is still unknown, and the three events sent
        // meanwhile are dropped, not queued. After the release only PlayZanthNew counts, hence 1
        // and not 4.
        phone.holdAnswers = true;
        StartServices();
        FBManager::WaterSortLevelStart(10);
        FBManager::WaterSortLevelDone(10);
        FBManager::PlayZanth();
        phone.ReleaseAnswers();
        RunFrames(1);
        FBManager::PlayZanthNew();
        EXPECT_EQ(phone.CountCalls("event"), available ? 1 : 0);
    }
}

TEST_F(AnalyticsTest, LevelsAndTheLifeCycleAreReportedOnAndroidOnly) {
    const auto reportsOn = [this](DeviceKind kind) {
        Relaunch();
        phone.calls.clear();
        phone.kind = kind;
        // The failed update keeps adverts from starting and mixing their calls into the list; the
        // request itself is still recorded and is erased below.
        phone.consentUpdateError = "no adverts in this test";
        StartServices();
        UmengManager::Instance().LevelStart(0);
        UmengManager::Instance().LevelFailed(12);
        UmengManager::Instance().LevelDone(4000);
        engine->SetInBackground(true);
        engine->SetInBackground(false);
        // Destroying the engine is what brings "report end", so the calls are read only after it.
        engine.reset();
        std::erase(phone.calls, "update consent");
        return phone.calls;
    };
    const auto start = [](const char* key) {
        return fmt::format("start analytics {} {}", key, Accounts::UMENG_CHANNEL);
    };

    EXPECT_THAT(reportsOn(DeviceKind::ANDROID_PHONE),
                ElementsAre(start(Accounts::UMENG_ID_ANDROID), "level start 0", "level fail 12",
                            "level finish 4000", "report pause", "report resume", "report end"));
    EXPECT_THAT(reportsOn(DeviceKind::IPHONE), ElementsAre(start(Accounts::UMENG_ID_IOS)));
    EXPECT_THAT(reportsOn(DeviceKind::OTHER), IsEmpty());
}

}  // namespace

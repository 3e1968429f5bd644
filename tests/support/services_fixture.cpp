/*
 * Brings the services up on the scripted phone, and raises an advert's events in the order a phone
 * would.
 */
#include "tests/support/services_fixture.h"

#include "services/install_services.h"
#include "shell/core/user_data.h"

void ServicesFixture::StartServices() {
    // One frame each for the consent information, the form and the loads.
    constexpr int START_UP_FRAMES = 3;
    UserData::InitUserData();
    InstallServices(phone.Parts(), [this] { return bestScores; });
    RunFrames(START_UP_FRAMES);
}

void ServicesFixture::PlayAd(AdFormat format, Ending ending) {
    ScriptedAd& ad = phone.Ad(format);
    ASSERT_EQ(ad.showCount, 1) << "the advert must have been asked for, and only once";
    ad.showable = false;
    // A copy, because closing may load the next advert, which replaces this one in the phone and
    // may destroy it.
    const AdEvents events = ad.events;

    engine->SetCovered(true);
    events.opened();
    RunFrames(1);
    engine->SetCovered(false);
    if (ending == Ending::REWARDED) events.rewardEarned();
    events.closed();
    RunFrames(1);
}

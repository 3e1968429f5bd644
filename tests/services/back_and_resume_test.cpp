/*
 * Covers the back key, which quits on a quick second press, and the app-open advert, which is
 * shown on a return unless the player left through a screen that the game opened. The tests move
 * the clock, press back or send the app to the background, then read the phone's calls, the
 * advert's show count and the engine's quit request.
 */
#include "services/ads_manager.h"
#include "services/common_utils.h"
#include "tests/support/services_fixture.h"

namespace {

class BackAndResumeTest : public ServicesFixture {
protected:
    // The clock moves before the press, so `seconds` is the gap since the press before; a negative
    // value sets the clock back.
    void PressBackAfter(double seconds) {
        clock.Advance(seconds);
        engine->GetInput().PressBack();
        engine->RunFrame();
    }

    void LeaveAndReturn() {
        engine->SetInBackground(true);
        RunFrames(1);
        engine->SetInBackground(false);
    }

    int Toasts() const { return phone.CountCalls("toast Press again to exit game."); }
    int OpenAdShowings() const { return phone.Ad(AdFormat::APP_OPEN).showCount; }
};

TEST_F(BackAndResumeTest, OnlyASecondPressWithinASecondQuits) {
    StartServices();
    PressBackAfter(0);
    PressBackAfter(1);
    // Neither a gap of exactly 1 s nor a clock set back by an hour counts as a quick second press.
    // Each shows the toast again and starts a new wait, which the press 0.999 s later then meets.
    PressBackAfter(-3600);
    EXPECT_EQ(Toasts(), 3);
    EXPECT_FALSE(engine->QuitRequested());

    PressBackAfter(0.999);
    EXPECT_EQ(Toasts(), 3);
    EXPECT_TRUE(engine->QuitRequested());
}

TEST_F(BackAndResumeTest, OtherDevicesHaveNoBackKey) {
    phone.kind = DeviceKind::IPHONE;
    StartServices();
    PressBackAfter(0);
    PressBackAfter(0);
    EXPECT_EQ(Toasts(), 0);
    EXPECT_FALSE(engine->QuitRequested());
}

TEST_F(BackAndResumeTest, AnOutsideScreenHoldsBackTheAppOpenAdvertForOneReturn) {
    const std::map<std::string, std::function<void()>> exits = {
        {"interstitial", [] { AdsManager::Instance().ShowInterstitial(); }},
        {"video", [] { AdsManager::Instance().ShowRewardedAd(nullptr); }},
        {"opened interstitial", [this] { phone.Ad(AdFormat::INTERSTITIAL).events.opened(); }},
        {"banner", [this] { phone.openBanner(); }},
        {"store", CommonUtils::GoToStore},
        {"share", CommonUtils::ShareGame},
        {"privacy", CommonUtils::GoToPrivacyPolicy},
        {"mail", CommonUtils::ContactUs},
        {"boards", [] { PlayServiceRank::Instance().ShowLeaderBoard(); }},
    };
    // Signed in, so that "boards" really opens a board instead of asking for a sign-in.
    phone.signedIn = true;
    for (const auto& [name, leave] : exits) {
        SCOPED_TRACE(name);
        Relaunch();
        StartServices();
        leave();
        LeaveAndReturn();
        EXPECT_EQ(OpenAdShowings(), 0);
        // The first return uses up the hold, so this one shows the advert.
        LeaveAndReturn();
        EXPECT_EQ(OpenAdShowings(), 1);
    }
}

}  // namespace

/*
 * Drives the advert manager against a simulated phone, which records calls such as "load rewarded"
 * and lets a test fire the events of each advert. The tests check when adverts are loaded, shown
 * and replaced, and what a RewardListener hears of a video. Events need frames to reach the
 * manager and the listener, so a test runs a frame or two before it looks at the outcome. Time
 * passes in two ways: Wait runs frames, while clock.Advance only moves the clock.
 */
#include "services/ads_manager.h"
#include "tests/support/reward_listener.h"
#include "tests/support/services_fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class AdvertsTest : public ServicesFixture {
protected:
    static AdsManager& Ads() { return AdsManager::Instance(); }
    // The listener writes into the caller's list, which therefore has to outlive it.
    RewardListener& Listen(std::vector<std::string>& list) {
        auto& listener = Scene().Add<RewardListener>(list);
        RunFrames(1);
        return listener;
    }

    /// Expects the next `call` after `seconds`, give or take the frames in which results travel.
    void ExpectCallAfter(const std::string& call, double seconds) {
        constexpr double MARGIN = 0.1;
        // Earlier calls are forgotten, so only the coming one counts. For 10 seconds the call must
        // be absent at 9.9 and arrive by about 10.1.
        phone.calls.clear();
        Wait(seconds - MARGIN);
        EXPECT_EQ(phone.CountCalls(call), 0) << "before " << seconds << " s";
        for (int frame = 0; frame < 2 * MARGIN / Engine::FRAME_SECONDS && phone.CountCalls(call) == 0;
             ++frame) {
            RunFrames(1);
        }
        EXPECT_EQ(phone.CountCalls(call), 1) << "after " << seconds << " s";
        // One more frame delivers the result of the load, so the caller can use the advert
        // straight away.
        RunFrames(1);
    }

    std::vector<std::string> heard;
};

TEST_F(AdvertsTest, TheOneBannerIsMovedAndHiddenButNeverReloaded) {
    StartServices();
    // The start has already loaded the banner, so the list below would reveal a second load.
    phone.calls.clear();
    Ads().ShowBannerAtTop();
    Ads().HideBannerRect();
    Ads().ShowBannerRect();
    Ads().ShowBanner();
    EXPECT_THAT(phone.calls, ElementsAre("show banner", "move banner top", "hide banner", "show banner",
                                         "move banner bottom"));
}

TEST_F(AdvertsTest, InterstitialsKeepTwentySixSecondsApart) {
    StartServices();
    Ads().ShowInterstitial();
    PlayAd(AdFormat::INTERSTITIAL, Ending::CLOSED);
    ExpectCallAfter("load interstitial", 2);

    // Two seconds have gone by for the reload, so this makes 25 since the advert closed, one too
    // few. The next second completes the 26.
    clock.Advance(23);
    Ads().ShowInterstitial();
    EXPECT_EQ(phone.Ad(AdFormat::INTERSTITIAL).showCount, 0);
    clock.Advance(1);
    Ads().ShowInterstitial();
    EXPECT_EQ(phone.Ad(AdFormat::INTERSTITIAL).showCount, 1);
}

TEST_F(AdvertsTest, AFailedInterstitialLoadIsRetriedAndStartsNoGap) {
    phone.failingLoads[AdFormat::INTERSTITIAL] = "no fill";
    StartServices();
    EXPECT_THAT(log.debug, Contains("Interstitial ad ailed to load with error: no fill"));
    // An empty entry still makes the load fail, but without a reason, which leads to the other
    // message. Only clearing the map lets loads succeed.
    phone.failingLoads[AdFormat::INTERSTITIAL] = std::nullopt;
    ExpectCallAfter("load interstitial", 10);
    EXPECT_THAT(log.debug, Contains("Interstitial ad failed to load."));

    // Nothing is loaded, so nothing is shown. If this request started the gap of 26 seconds, the
    // one made 10 seconds later would be refused.
    Ads().ShowInterstitial();
    phone.failingLoads.clear();
    ExpectCallAfter("load interstitial", 10);
    Ads().ShowInterstitial();
    EXPECT_EQ(phone.Ad(AdFormat::INTERSTITIAL).showCount, 1);
}

TEST_F(AdvertsTest, AnInterstitialThatFailsToShowIsReplaced) {
    StartServices();
    Ads().ShowInterstitial();
    phone.Ad(AdFormat::INTERSTITIAL).events.failedToShow("busy");
    // The replacement takes 10 seconds, as after a failed load, and not the two seconds that
    // follow a normal close.
    ExpectCallAfter("load interstitial", 10);
}

TEST_F(AdvertsTest, EveryEndOfAVideoIsReportedAndLoadsTheNext) {
    StartServices();
    RewardListener& listener = Listen(heard);
    // Shows a video, ends it in the given way and returns what was heard, leaving the list empty
    // for the next round. The two frames are enough for the reports to arrive and the next video
    // to load.
    const auto showAnd = [&](const std::function<void()>& play) {
        Ads().ShowRewardedAd(listener);
        play();
        RunFrames(2);
        EXPECT_TRUE(Ads().IsRewardedAdReady());
        return std::exchange(heard, {});
    };

    EXPECT_THAT(showAnd([&] { PlayAd(AdFormat::REWARDED, Ending::REWARDED); }),
                ElementsAre("pause", "resume", "reward", "closed"));
    EXPECT_THAT(showAnd([&] { PlayAd(AdFormat::REWARDED, Ending::CLOSED); }),
                ElementsAre("pause", "resume", "closed"));
    EXPECT_THAT(showAnd([&] { phone.Ad(AdFormat::REWARDED).events.failedToShow("busy"); }),
                ElementsAre("closed"));
    const auto rewardAfterClose = [&] {
        // The events are copied because closing loads a new advert in place of this one, and the
        // late reward has to come from the old one.
        const AdEvents events = phone.Ad(AdFormat::REWARDED).events;
        events.closed();
        RunFrames(2);
        events.rewardEarned();
    };
    EXPECT_THAT(showAnd(rewardAfterClose), ElementsAre("closed", "reward"));
}

TEST_F(AdvertsTest, ASecondRequestBeforeTheVideoOpensShowsNothingMoreAndKeepsTheReward) {
    StartServices();
    std::vector<std::string> heardByFirst;
    Ads().ShowRewardedAd(Listen(heardByFirst));
    RunFrames(2);
    // The video counts as used from the moment it is requested, even before it opens.
    EXPECT_FALSE(Ads().IsRewardedAdReady());
    Ads().ShowRewardedAd(Listen(heard));

    PlayAd(AdFormat::REWARDED, Ending::REWARDED);
    // Both listeners hear the pause and resume, but the reward and the close go only to the latest
    // receiver.
    EXPECT_THAT(heardByFirst, ElementsAre("pause", "resume"));
    EXPECT_THAT(heard, ElementsAre("pause", "resume", "reward", "closed"));
}

TEST_F(AdvertsTest, AReportToAReceiverThatIsGoneIsDropped) {
    StartServices();
    RewardListener& listener = Listen(heard);
    Ads().ShowRewardedAd(listener);
    listener.Destroy();
    // The destruction takes effect in this frame, so the reports that follow find no receiver.
    RunFrames(1);
    PlayAd(AdFormat::REWARDED, Ending::REWARDED);
    RunFrames(1);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(Ads().IsRewardedAdReady());
}

TEST_F(AdvertsTest, AFailedVideoLoadIsRetriedEveryFiveSecondsAndReportsNothing) {
    phone.failingLoads[AdFormat::REWARDED] = "no fill";
    StartServices();
    // There is no video to show, and the listener is not told so, neither now nor when a retry
    // fails.
    Ads().ShowRewardedAd(Listen(heard));
    ExpectCallAfter("load rewarded", 5);
    EXPECT_FALSE(Ads().IsRewardedAdReady());

    phone.failingLoads.clear();
    ExpectCallAfter("load rewarded", 5);
    EXPECT_TRUE(Ads().IsRewardedAdReady());
    EXPECT_THAT(heard, IsEmpty());
    // A loaded video that the phone cannot show does not count as ready either.
    phone.Ad(AdFormat::REWARDED).showable = false;
    EXPECT_FALSE(Ads().IsRewardedAdReady());
}

TEST_F(AdvertsTest, TheAppOpenAdvertExpiresAfterFourHours) {
    StartServices();
    // One second short of four hours the advert is still good; at exactly four hours it is not.
    clock.Advance(4 * 3600 - 1);
    EXPECT_TRUE(Ads().IsOpenAdAvailable());
    clock.Advance(1);
    Ads().ShowOpenAdIfAvailable();
    EXPECT_EQ(phone.Ad(AdFormat::APP_OPEN).showCount, 0);
}

TEST_F(AdvertsTest, TheAppOpenAdvertIsReplacedAfterEachShowingUntilALoadFails) {
    StartServices();
    Ads().ShowOpenAdIfAvailable();
    phone.Ad(AdFormat::APP_OPEN).events.opened();
    RunFrames(1);
    Ads().ShowOpenAdIfAvailable();
    EXPECT_EQ(phone.Ad(AdFormat::APP_OPEN).showCount, 1) << "it is showing already";

    phone.Ad(AdFormat::APP_OPEN).events.closed();
    RunFrames(2);
    // The count belongs to the advert that replaced the closed one, so it starts again from 0.
    EXPECT_EQ(phone.Ad(AdFormat::APP_OPEN).showCount, 0);
    Ads().ShowOpenAdIfAvailable();
    EXPECT_EQ(phone.Ad(AdFormat::APP_OPEN).showCount, 1);

    phone.failingLoads[AdFormat::APP_OPEN] = "no fill";
    phone.Ad(AdFormat::APP_OPEN).events.failedToShow("busy");
    Wait(60);
    // The three loads come from the start, the close and the failed showing. The last one fails,
    // and no retry follows within 60 seconds.
    EXPECT_EQ(phone.CountCalls("load app-open"), 3);
    EXPECT_FALSE(Ads().IsOpenAdAvailable());
    EXPECT_THAT(log.errors, ElementsAre("App open ad failed to open full screen content with error : busy",
                                        "App open ad failed to load an ad with error : no fill"));
}

}  // namespace

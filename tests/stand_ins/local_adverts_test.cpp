#include "services/ads_manager.h"
#include "tests/stand_ins/stand_ins_fixture.h"
#include "tests/support/reward_listener.h"

namespace {

using testing::ElementsAre;

class LocalAdvertsTest : public StandInsFixture {
protected:
    static AdsManager& Ads() { return AdsManager::Instance(); }

    void LaunchWithConsent() {
        // The answer has to be in the store before the launch, or the consent form opens and holds
        // the adverts back.
        store.SetString(LocalConsent::KEY_ANSWER, "accepted");
        Launch(AdMode::SHOW);
    }
    RewardListener& Listen() {
        auto& listener = Scene().Add<RewardListener>(heard);
        RunFrames(1);
        return listener;
    }
    void AskForVideo() {
        Ads().ShowRewardedAd(Listen());
        Settle();
    }

    std::vector<std::string> heard;
};

TEST_F(LocalAdvertsTest, UnattendedModesNeedNoTapAndLeaveNoAnswerBehind) {
    // FAIL still reports a video as ready, but the request ends in "closed" alone, with no pause.
    // SKIP pauses and resumes without a reward.
    const std::map<AdMode, std::vector<std::string>> outcomes = {
        {AdMode::NONE, {}},
        {AdMode::REWARD, {"pause", "resume", "reward", "closed"}},
        {AdMode::SKIP, {"pause", "resume", "closed"}},
        {AdMode::FAIL, {"closed"}},
    };
    for (const auto& [mode, outcome] : outcomes) {
        Launch(mode);
        // Cleared after the launch, so that only this mode's events are compared.
        heard.clear();
        Ads().ShowBanner();
        AskForVideo();
        EXPECT_EQ(heard, outcome);
        EXPECT_EQ(Shows("Banner"), mode != AdMode::NONE);
        EXPECT_EQ(Ads().IsRewardedAdReady(), mode != AdMode::NONE);
        // The store survives a relaunch, so an answer written by one mode would carry over into
        // the next.
        EXPECT_FALSE(store.Find(LocalConsent::KEY_ANSWER));
    }
}

TEST_F(LocalAdvertsTest, ConsentIsAskedUntilThereIsASoundAnswer) {
    for (const bool accept : {true, false}) {
        // Neither of the two valid answers, so the form has to open as if nothing were stored.
        store.SetString(LocalConsent::KEY_ANSWER, "damaged");
        Launch(AdMode::SHOW);
        EXPECT_FALSE(Shows("Banner"));
        Press(accept ? "ConsentForm/Card/OnClickAccept" : "ConsentForm/Card/OnClickDecline");
        EXPECT_FALSE(Shows("ConsentForm"));
        EXPECT_EQ(Ads().IsRewardedAdReady(), accept);

        // The store is not touched between the launches: the form stays away only if the press
        // saved its answer.
        Launch(AdMode::SHOW);
        EXPECT_FALSE(Shows("ConsentForm"));
        EXPECT_EQ(Shows("Banner"), accept);
    }
}

TEST_F(LocalAdvertsTest, TheBannerKeepsToItsEdgeOfTheScreen) {
    LaunchWithConsent();
    engine->SetViewSize({1440, 1920});
    RunFrames(1);
    const Node& banner = engine->Overlay().Get("Banner");
    // The origin is the middle of the view, so a view of 1440 x 1920 has its lower left corner at
    // -720, -960. At the top, the centre of the banner, 130 high, lies 65 below 960, at 895.
    EXPECT_EQ(Rect::Around(banner.WorldPosition(), banner.Size()), (Rect{-720, -960, 1440, 130}));
    Ads().HideBanner();
    EXPECT_FALSE(Shows("Banner"));
    Ads().ShowBannerAtTop();
    EXPECT_TRUE(Shows("Banner"));
    EXPECT_EQ(banner.WorldPosition().y, 960 - 65);
}

TEST_F(LocalAdvertsTest, AVideoRewardsAfterFiveSecondsOnTheScreen) {
    LaunchWithConsent();
    AskForVideo();
    engine->SetInBackground(true);
    // These ten seconds must not count, nor add a second "pause". After 4.8 s on the screen about
    // 0.2 s remains, shown rounded up as 1 s, and the next 0.5 s passes the five-second mark.
    Wait(10);
    engine->SetInBackground(false);
    Wait(4.8);
    EXPECT_THAT(heard, ElementsAre("pause"));
    EXPECT_EQ(TextOf("VideoCard/Card/countDown"), "Reward in 1 s");
    Wait(0.5);
    EXPECT_THAT(heard, ElementsAre("pause", "resume", "reward", "closed"));
    EXPECT_FALSE(Shows("VideoCard"));
}

TEST_F(LocalAdvertsTest, AVideoClosedEarlyGivesNothing) {
    LaunchWithConsent();
    AskForVideo();
    Press("VideoCard/Card/OnClickClose");
    // Longer than a full video, so a reward that was still pending would be heard.
    Wait(6);
    EXPECT_THAT(heard, ElementsAre("pause", "resume", "closed"));
}

TEST_F(LocalAdvertsTest, ACardClosesAtATapOrTheBackKeyAndIsNotFollowedByAnother) {
    LaunchWithConsent();
    Ads().ShowInterstitial();
    Settle();
    EXPECT_TRUE(engine->IsPaused());
    Press("AdvertCard/Card/Picture");
    // The end of the card's own pause must not pass for a return to the app, which brings up the
    // "Welcome back" card below.
    EXPECT_FALSE(engine->IsPaused());

    engine->SetInBackground(true);
    engine->SetInBackground(false);
    Settle();
    EXPECT_EQ(TextOf("AdvertCard/Card/Title"), "Welcome back");
    engine->GetInput().PressBack();
    Settle();
    EXPECT_FALSE(engine->IsPaused());
    EXPECT_FALSE(Shows("SystemToast")) << "the app must not get the key as well";
}

TEST_F(LocalAdvertsTest, AnAdvertAskedForWhileAnotherOpensFailsAndLeavesTheFirstAlone) {
    LaunchWithConsent();
    // `AskForVideo` would settle first. Here the second request has to arrive while the video is
    // still opening.
    Ads().ShowRewardedAd(Listen());
    Ads().ShowInterstitial();
    Settle();
    EXPECT_FALSE(Shows("AdvertCard"));
    Wait(5.5);
    EXPECT_THAT(heard, ElementsAre("pause", "resume", "reward", "closed"));
}

}  // namespace

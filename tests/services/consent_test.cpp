/*
 * Follows the consent flow that stands before adverts: an update request, then the form, then the
 * advert start and its loads. The tests hold the phone's answers and release them by hand to see
 * that each step waits for the one before, and use errors, a refusal or an ended launch to see
 * that the flow stops. The choice of advert units is tested directly on AdsConfig, without
 * starting the services.
 */
#include "services/ads_manager.h"
#include "shell/core/game_config.h"
#include "tests/support/services_fixture.h"

namespace {

using namespace Accounts;
using testing::ElementsAre;
using testing::IsEmpty;

using ConsentTest = ServicesFixture;

TEST_F(ConsentTest, AdvertsStartOnlyAfterTheFormAndInOrder) {
    phone.holdAnswers = true;
    StartServices();
    EXPECT_THAT(phone.TakeCalls(), ElementsAre("update consent", testing::StartsWith("start analytics")));

    phone.ReleaseAnswers();
    EXPECT_THAT(phone.calls, IsEmpty()) << "an answer waits for the main loop";
    // Holding is switched on again before the frames that show the form, so that the form's own
    // answer stays pending and the advert start can be seen as a separate step.
    phone.holdAnswers = true;
    Wait(1);
    EXPECT_THAT(phone.TakeCalls(), ElementsAre("consent form"));

    phone.ReleaseAnswers();
    Wait(1);
    EXPECT_THAT(phone.calls,
                ElementsAre("initialize adverts", std::string("create banner bottom ") + ADMOB_BANNER,
                            "load banner", std::string("load interstitial ") + ADMOB_INTERSTITIAL,
                            std::string("load rewarded ") + ADMOB_REWARDED_VIDEO,
                            std::string("load app-open ") + ADMOB_OPENAD));
}

TEST_F(ConsentTest, AnErrorOrARefusalLeavesTheRunWithoutAdverts) {
    // An empty error means that the step succeeds. A failed update never reaches the form, so its
    // formsShown is 0, while a form error or a refusal comes after the form and has 1. A refusal
    // is a valid answer and logs no error.
    struct Case {
        std::optional<std::string> updateError;
        std::optional<std::string> formError;
        bool given;
        int formsShown;
        std::vector<std::string> errors;
    };
    for (const Case& test : {Case{"offline", {}, true, 0, {"offline"}},
                             Case{{}, "no form", true, 1, {"no form"}}, Case{{}, {}, false, 1, {}}}) {
        Relaunch();
        log.errors.clear();
        phone.consentUpdateError = test.updateError;
        phone.consentFormError = test.formError;
        phone.consentGiven = test.given;
        StartServices();
        // Long enough for a late advert load to be counted as well.
        Wait(30);
        EXPECT_EQ(log.errors, test.errors);
        EXPECT_EQ(phone.CountCalls("consent form"), test.formsShown);
        EXPECT_EQ(phone.CountCalls("load"), 0);

        // Now the ways to show an advert are tried in turn, and none may reach the phone, not even
        // with a null reward callback.
        phone.calls.clear();
        AdsManager& ads = AdsManager::Instance();
        ads.ShowBanner();
        ads.ShowInterstitial();
        ads.ShowRewardedAd(nullptr);
        ads.ShowOpenAdIfAvailable();
        EXPECT_FALSE(ads.IsRewardedAdReady());
        EXPECT_THAT(phone.calls, IsEmpty());
    }
}

TEST_F(ConsentTest, AnswersToALaunchThatHasEndedAreDropped) {
    phone.holdAnswers = true;
    StartServices();
    // The answer comes after a relaunch that has not started its services, so nobody is left to
    // show the form.
    Relaunch();
    phone.ReleaseAnswers();
    Wait(1);
    EXPECT_EQ(phone.CountCalls("consent form"), 0);

    phone.holdAnswers = true;
    StartServices();
    // Here the engine is gone altogether when the answer arrives, so releasing it must not reach
    // into the ended launch.
    engine.reset();
    phone.ReleaseAnswers();
    EXPECT_EQ(phone.CountCalls("consent form"), 0);
}

TEST_F(ConsentTest, UnitsFollowTheDeviceAndTheTestSwitch) {
    const auto unitsOf = [](DeviceKind device) {
        const AdsConfig config(device);
        return std::vector{config.GetAdmobBannerID(), config.GetAdmobInterstitialID(),
                           config.GetAdmobRewardedAdID(), config.GetAdmobOpenAd()};
    };
    const auto testUnits =
        ElementsAre(ADMOB_BANNER_TEST, ADMOB_INTERSTITIAL_TEST, ADMOB_REWARDED_VIDEO_TEST, ADMOB_OPENAD_TEST);

    EXPECT_THAT(unitsOf(DeviceKind::IPHONE),
                ElementsAre(ADMOB_BANNER_IOS, ADMOB_INTER_IOS, ADMOB_REWARDED_IOS, ADMOB_OPENAD_TEST));
    EXPECT_THAT(unitsOf(DeviceKind::OTHER), testUnits);
    // The switch overrides Android's own units too. It takes effect because unitsOf builds a new
    // config on each call.
    GameConfig::TEST_AD() = true;
    EXPECT_THAT(unitsOf(DeviceKind::ANDROID_PHONE), testUnits);
}

}  // namespace

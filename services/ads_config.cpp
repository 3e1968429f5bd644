/*
 * Picks the advert unit for each format from the account constants, with `Choose` deciding by
 * device kind and test switch.
 */
#include "services/ads_config.h"

#include "shell/core/accounts.h"
#include "shell/core/game_config.h"

using namespace Accounts;

std::string AdsConfig::GetAdmobBannerID() const {
    return Choose(ADMOB_BANNER, ADMOB_BANNER_IOS, ADMOB_BANNER_TEST);
}

std::string AdsConfig::GetAdmobInterstitialID() const {
    return Choose(ADMOB_INTERSTITIAL, ADMOB_INTER_IOS, ADMOB_INTERSTITIAL_TEST);
}

std::string AdsConfig::GetAdmobRewardedAdID() const {
    return Choose(ADMOB_REWARDED_VIDEO, ADMOB_REWARDED_IOS, ADMOB_REWARDED_VIDEO_TEST);
}

std::string AdsConfig::GetAdmobOpenAd() const {
    return Choose(ADMOB_OPENAD, ADMOB_OPENAD_IOS, ADMOB_OPENAD_TEST);
}

// The same on every device, whatever the test switch says.
std::string AdsConfig::GetVideoPlacement() {
    return SECOND_VIDEO_PLACEMENT;
}

std::string AdsConfig::Choose(const char* android, const char* iphone, const char* test) const {
    // Tested before the platform, so the switch wins on phones too: an iPhone with `TEST_AD` on
    // gets the test unit, and its own unit with it off.
    if (GameConfig::TEST_AD() || device == DeviceKind::OTHER) return test;
    return device == DeviceKind::IPHONE ? iphone : android;
}

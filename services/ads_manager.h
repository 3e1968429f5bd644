#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/host/clock.h"
#include "engine/motion/routine.h"
#include "engine/scene/service.h"
#include "platform/adverts.h"
#include "services/ads_config.h"
#include "shell/core/rewarded_callback.h"

class Consent;

/// Asks for consent, then keeps an advert of each format loaded. Without consent, and while a format
/// has nothing loaded, a request to show it does nothing.
class AdsManager : public Service<AdsManager> {
public:
    AdsManager(Adverts& adverts, Consent& consent, AdsConfig config);

    static AdsManager& GetInstance() { return Instance(); }

    void ShowBanner(BannerPosition position = BannerPosition::BOTTOM);
    void ShowBannerAtTop() { ShowBanner(BannerPosition::TOP); }
    void ShowBannerAtBottom() { ShowBanner(BannerPosition::BOTTOM); }
    void HideBanner();
    /// Swaps the strip for the rectangle banner, where there is one.
    void ShowBannerRect();
    void HideBannerRect();

    /// At most one every 26 seconds.
    void ShowInterstitial();

    /// False from the moment a video is asked for until the next one has loaded.
    bool IsRewardedAdReady() const;
    /// The latest caller, if it still lives, hears `OnAdComplete` when the reward is earned, and
    /// `OnAdClosed` when the video closes or fails to show. Without a ready video it hears nothing.
    void ShowRewardedAd(Handle<IRewardedCallback> obj);

    /// Whether an app-open advert is loaded, and less than four hours old.
    bool IsOpenAdAvailable() const;
    void ShowOpenAdIfAvailable();

    // Answers to an advert network's events

    void HandleAdRectLoaded() { HideBannerRect(); }
    void HandleInterAdClick();
    void HandleRewardedAdFailedToLoad();
    void HandleOpenAdDidDismissFullScreenContent();
    void HandleOpenAdFailedToPresentFullScreenContent(const std::string& error);
    Routine ReloadRewardedAdsAfter(float delay) { return ReloadRewardedAdsWithDelay(delay); }

private:
    using Error = std::optional<std::string>;

    void ShowCMPDialogIfNecessary();
    void OnConsentInfoUpdated(const Error& error);
    void OnConsentFormDismissed(const Error& error);
    void InitAds();
    void Load(AdFormat format, const std::string& unit, void (AdsManager::*onResult)(const AdLoadResult&));

    void InitBanner();
    void HandleOnAdOpened();

    void InitInterstitial();
    void OnInterstitialLoadResult(const AdLoadResult& result);
    void HandleInterAdFailedToLoad();
    void HandleInterstitialAdOpening();
    void HandleInterAdClosed();
    Routine LoadInterstitialAfter(float delay);

    void LoadRewardedAd();
    void OnRewardedLoadResult(const AdLoadResult& result);
    void RegisterRewardedAdEventHandler(FullScreenAd& ad);
    void EndRewardedShowing();
    Routine ReloadRewardedAdsWithDelay(float delay);

    void LoadAppOpenAd();
    void OnOpenAdLoadResult(const AdLoadResult& result);
    void RegisterOpenAdEventHandlers(FullScreenAd& ad);
    void HandleOpenAdClosed();

    Adverts& adverts;
    Consent& consent;
    AdsConfig config;

    std::unique_ptr<BannerAd> bannerView;
    std::unique_ptr<BannerAd> bannerRect;
    std::shared_ptr<FullScreenAd> interstitialAd;
    std::shared_ptr<FullScreenAd> rewardedAd;
    std::shared_ptr<FullScreenAd> openAd;
    bool isShowingOpenAd = false;
    UtcTime openAdLoadTime;
    Handle<IRewardedCallback> rewardedAdCallBallObj;
    std::int64_t interstitialShowTimestamp = 0;
    /// A video takes some frames to open, and the game still takes taps in them.
    bool rewardedAdRequested = false;
};

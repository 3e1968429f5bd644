/*
 * Runs the adverts from consent to showing and replacement. The constructor starts a chain of
 * callbacks: consent information, then the consent form, then `InitAds`, which makes the banner
 * and requests the three full-screen formats. Each of those goes round a loop: a load result
 * stores the advert and attaches its events, and its closing or failure to show leads to the next
 * load. The stored pointers are null while nothing is loaded, and the show methods rely on that.
 * Callbacks to the platform are wrapped by `OnMainLoop`, since answers can come much later.
 */
#include "services/ads_manager.h"

#include <chrono>
#include <utility>

#include <fmt/core.h>

#include "engine/host/log.h"
#include "platform/consent.h"
#include "services/global_manager.h"
#include "services/on_main_loop.h"
#include "shell/core/game_utils.h"

namespace {

constexpr std::int64_t INTERSTITIAL_GAP_SECONDS = 26;
constexpr float INTERSTITIAL_RELOAD_SECONDS = 2;
constexpr float INTERSTITIAL_RETRY_SECONDS = 10;
constexpr float REWARDED_RETRY_SECONDS = 5;
constexpr std::chrono::hours OPEN_AD_LIFETIME{4};

// A null pointer means not loaded; a loaded advert can still refuse.
bool CanShow(const std::shared_ptr<FullScreenAd>& ad) {
    return ad && ad->CanShow();
}

// A result without an error but also without an advert counts as failed, because the handlers
// dereference the advert right after this test.
bool HasFailed(const AdLoadResult& result) {
    return result.error || !result.ad;
}

}  // namespace

AdsManager::AdsManager(Adverts& adverts, Consent& consent, AdsConfig config)
    : Service("AdsManager"), adverts(adverts), consent(consent), config(config) {
    ShowCMPDialogIfNecessary();
}

// Consent and start-up

void AdsManager::ShowCMPDialogIfNecessary() {
    consent.UpdateInformation({.underAgeOfConsent = false},
                              OnMainLoop(*this, [this](const Error& error) { OnConsentInfoUpdated(error); }));
}

void AdsManager::OnConsentInfoUpdated(const Error& error) {
    // An error ends the chain here: the form is not asked for and `InitAds` is not reached.
    if (error) {
        LogError(*error);
        return;
    }
    consent.ShowFormIfRequired(
        OnMainLoop(*this, [this](const Error& formError) { OnConsentFormDismissed(formError); }));
}

void AdsManager::OnConsentFormDismissed(const Error& error) {
    if (error) {
        // The form can be dismissed without leave to request adverts, so the consent state is
        // asked separately.
        LogError(*error);
    } else if (consent.CanRequestAds()) {
        LogDebug("信息收集完毕, can show ads now");
        InitAds();
    }
}

void AdsManager::InitAds() {
    // Zero lies far enough in the past for the first interstitial to pass the gap test.
    interstitialShowTimestamp = 0;
    adverts.Initialize();
    InitBanner();
    InitInterstitial();
    LoadRewardedAd();
    LoadAppOpenAd();
}

void AdsManager::Load(AdFormat format, const std::string& unit,
                      void (AdsManager::*onResult)(const AdLoadResult&)) {
    // The member pointer lets the three full-screen formats share one request path while each
    // keeps its own result handler.
    adverts.Load(format, unit, OnMainLoop(*this, [this, onResult](const AdLoadResult& result) {
                     (this->*onResult)(result);
                 }));
}

// Banner

void AdsManager::InitBanner() {
    bannerView = adverts.CreateBanner(config.GetAdmobBannerID(), BannerPosition::BOTTOM);
    bannerView->Load(OnMainLoop(*this, [this] { HandleOnAdOpened(); }));
}

void AdsManager::HandleOnAdOpened() {
    // Leaving through the banner must not bring up an app-open advert on the return.
    GlobalManager::SetShowAdOnResume(false);
}

void AdsManager::ShowBanner(BannerPosition position) {
    // There is no banner until consent has led to `InitBanner`.
    if (!bannerView) return;
    bannerView->SetVisible(true);
    bannerView->SetPosition(position);
}

void AdsManager::HideBanner() {
    if (bannerView) bannerView->SetVisible(false);
}

void AdsManager::ShowBannerRect() {
    HideBanner();
    if (bannerRect) bannerRect->SetVisible(true);
}

void AdsManager::HideBannerRect() {
    if (bannerRect) bannerRect->SetVisible(false);
}

// Interstitial

void AdsManager::ShowInterstitial() {
    LogDebug("Show interstitial");
    const std::int64_t now = GameUtils::CurrentTimeStampSec();
    // After a showing at second 1000, a request at 1025 is refused and one at 1026 may pass.
    // Refused requests don't move the timestamp, so asking often doesn't lengthen the wait.
    if (now - interstitialShowTimestamp < INTERSTITIAL_GAP_SECONDS || !CanShow(interstitialAd)) return;
    GlobalManager::SetShowAdOnResume(false);
    interstitialAd->Show();
    interstitialShowTimestamp = now;
}

void AdsManager::InitInterstitial() {
    Load(AdFormat::INTERSTITIAL, config.GetAdmobInterstitialID(), &AdsManager::OnInterstitialLoadResult);
}

void AdsManager::OnInterstitialLoadResult(const AdLoadResult& result) {
    // A failed load is tried again after 10 seconds, whereas a closed advert is replaced after 2.
    if (HasFailed(result)) {
        HandleInterAdFailedToLoad();
        LogDebug(result.error ? "Interstitial ad ailed to load with error: " + *result.error
                              : "Interstitial ad failed to load.");
        return;
    }
    LogDebug("Interstitial ad loaded.");
    interstitialAd = result.ad;

    AdEvents events;
    events.opened = OnMainLoop(*this, [this] { HandleInterstitialAdOpening(); });
    events.closed = OnMainLoop(*this, [this] { HandleInterAdClosed(); });
    // A failed showing uses the advert up and never closes, so it too must start the next load.
    events.failedToShow = OnMainLoop(*this, [this](const std::string& error) {
        LogDebug("Interstitial ad failed to show with error: " + error);
        LoadInterstitialAfter(INTERSTITIAL_RETRY_SECONDS);
    });
    interstitialAd->SetEvents(std::move(events));
}

void AdsManager::HandleInterAdFailedToLoad() {
    LogDebug("全屏广告加载Failed");
    LoadInterstitialAfter(INTERSTITIAL_RETRY_SECONDS);
}

void AdsManager::HandleInterstitialAdOpening() {
    GlobalManager::SetShowAdOnResume(false);
}

void AdsManager::HandleInterAdClick() {
    GlobalManager::SetShowAdOnResume(false);
}

void AdsManager::HandleInterAdClosed() {
    LogDebug("全屏closed");
    LoadInterstitialAfter(INTERSTITIAL_RELOAD_SECONDS);
}

Routine AdsManager::LoadInterstitialAfter(float delay) {
    // Let go before the wait, so `ShowInterstitial` finds nothing to show until the next load
    // succeeds.
    interstitialAd.reset();
    co_await Seconds(delay);
    InitInterstitial();
}

// Rewarded video

bool AdsManager::IsRewardedAdReady() const {
    return !rewardedAdRequested && CanShow(rewardedAd);
}

void AdsManager::ShowRewardedAd(Handle<IRewardedCallback> obj) {
    // Stored before the readiness test, so the latest caller takes over the answers even if its
    // request opens nothing.
    rewardedAdCallBallObj = std::move(obj);
    if (!IsRewardedAdReady()) return;
    // Raised before `Show`, so a second tap can't show the same advert again while it opens.
    // `LoadRewardedAd` lowers it.
    rewardedAdRequested = true;
    GlobalManager::SetShowAdOnResume(false);
    rewardedAd->Show();
}

void AdsManager::LoadRewardedAd() {
    rewardedAd.reset();
    // Lowering the flag doesn't make a video ready: the pointer was just cleared, and
    // `IsRewardedAdReady` needs both.
    rewardedAdRequested = false;
    Load(AdFormat::REWARDED, config.GetAdmobRewardedAdID(), &AdsManager::OnRewardedLoadResult);
}

void AdsManager::OnRewardedLoadResult(const AdLoadResult& result) {
    if (HasFailed(result)) {
        HandleRewardedAdFailedToLoad();
        return;
    }
    LogDebug("Rewarded ad loaded.");
    rewardedAd = result.ad;
    RegisterRewardedAdEventHandler(*rewardedAd);
}

void AdsManager::RegisterRewardedAdEventHandler(FullScreenAd& ad) {
    AdEvents events;
    events.opened = OnMainLoop(*this, [] { LogDebug("Rewarded ad full screen content opened."); });
    events.impression = OnMainLoop(*this, [] { LogDebug("Rewarded ad recorded an impression."); });
    events.clicked = OnMainLoop(*this, [] { LogDebug("Rewarded ad was clicked."); });
    // The reward and the closing are separate events. A video closed early brings `OnAdClosed`
    // without `OnAdComplete`, so only the latter may grant anything.
    events.rewardEarned = OnMainLoop(*this, [this] {
        LogDebug("Rewarded ad 可以给奖励.");
        if (rewardedAdCallBallObj) rewardedAdCallBallObj->OnAdComplete();
    });
    events.closed = OnMainLoop(*this, [this] {
        LogDebug("Rewarded ad 点击关闭按钮.");
        EndRewardedShowing();
    });
    events.failedToShow = OnMainLoop(*this, [this](const std::string& /*error*/) { EndRewardedShowing(); });
    ad.SetEvents(std::move(events));
}

void AdsManager::EndRewardedShowing() {
    // Called before the reload, while the request flag is still up: a callback that asks for
    // another video at once finds none ready.
    if (rewardedAdCallBallObj) rewardedAdCallBallObj->OnAdClosed();
    LoadRewardedAd();
}

void AdsManager::HandleRewardedAdFailedToLoad() {
    ReloadRewardedAdsWithDelay(REWARDED_RETRY_SECONDS);
}

Routine AdsManager::ReloadRewardedAdsWithDelay(float delay) {
    // The pointer was already cleared by the load that failed, so no video is ready during the
    // wait.
    co_await Seconds(delay);
    LoadRewardedAd();
}

// App-open advert

bool AdsManager::IsOpenAdAvailable() const {
    // The age runs from the load result, not from the request. An advert loaded at 08:00 is
    // available at 11:59 and no longer at 12:00.
    return CanShow(openAd) && UtcNow() - openAdLoadTime < OPEN_AD_LIFETIME;
}

void AdsManager::ShowOpenAdIfAvailable() {
    // `isShowingOpenAd` is raised by the advert's `opened` event and keeps a second call from
    // showing it again.
    if (IsOpenAdAvailable() && !isShowingOpenAd) openAd->Show();
}

void AdsManager::LoadAppOpenAd() {
    openAd.reset();
    isShowingOpenAd = false;
    Load(AdFormat::APP_OPEN, config.GetAdmobOpenAd(), &AdsManager::OnOpenAdLoadResult);
}

void AdsManager::OnOpenAdLoadResult(const AdLoadResult& result) {
    if (HasFailed(result)) {
        LogError("App open ad failed to load an ad with error : " + result.error.value_or(""));
        return;
    }
    openAd = result.ad;
    RegisterOpenAdEventHandlers(*openAd);
    openAdLoadTime = UtcNow();
}

void AdsManager::RegisterOpenAdEventHandlers(FullScreenAd& ad) {
    AdEvents events;
    events.paid = OnMainLoop(*this, [](std::int64_t value, const std::string& currency) {
        LogDebug(fmt::format("App open ad paid {} {}.", value, currency));
    });
    events.opened = OnMainLoop(*this, [this] {
        LogDebug("Displayed app open ad");
        isShowingOpenAd = true;
    });
    events.closed = OnMainLoop(*this, [this] { HandleOpenAdClosed(); });
    // A failed showing doesn't pass through `closed`, so it starts the next load itself. Both ways
    // end in `LoadAppOpenAd`, which also resets `isShowingOpenAd`.
    events.failedToShow = OnMainLoop(*this, [this](const std::string& error) {
        LogError("App open ad failed to open full screen content with error : " + error);
        LoadAppOpenAd();
    });
    ad.SetEvents(std::move(events));
}

void AdsManager::HandleOpenAdClosed() {
    LogDebug("App open ad full screen content closed.");
    LoadAppOpenAd();
}

void AdsManager::HandleOpenAdDidDismissFullScreenContent() {
    LogDebug("Closed app open ad");
    HandleOpenAdClosed();
}

void AdsManager::HandleOpenAdFailedToPresentFullScreenContent(const std::string& error) {
    LogDebug(fmt::format("Failed to present the ad (reason: {})", error));
    LoadAppOpenAd();
}

/*
 * Plays an advert's life locally: load, show, opened, impression, perhaps a reward, closed.
 * `LocalAdverts::Load` hands out a `LocalAd`, whose `Show` asks for the app to be covered. Once it
 * is, `Present` reports the opening and either uncovers at once or puts a card on the overlay that
 * uncovers when it ends. `SetEvents` has to come before `Show`, which works with the events set by
 * then. The banner takes no part in the covering.
 */
#include "platform/desktop/stand_ins/local_adverts.h"

#include <utility>

#include "engine/engine.h"
#include "engine/host/log.h"
#include "platform/desktop/stand_ins/advert_screens.h"
#include "platform/desktop/stand_ins/banner_strip.h"

namespace {

class LocalBanner final : public BannerAd {
public:
    LocalBanner(AdMode mode, BannerPosition position) : mode(mode), position(position) {}

    // Visibility and position set before the load are kept and applied here; a second load keeps
    // the strip there is.
    void Load(std::function<void()> /*onOpened*/) override {
        if (mode == AdMode::NONE || strip) return;
        strip = Engine::Current().Overlay().Add<BannerStrip>(position);
        strip->SendToBack();
        strip->SetActive(visible);
    }

    void SetVisible(bool value) override {
        visible = value;
        if (strip) strip->SetActive(visible);
    }

    void SetPosition(BannerPosition value) override {
        position = value;
        if (strip) strip->MoveTo(position);
    }

private:
    AdMode mode;
    BannerPosition position;
    bool visible = true;
    Handle<BannerStrip> strip;
};

void Present(AdFormat format, AdMode mode, const AdEvents& events) {
    events.opened();
    events.impression();

    // The reward comes before the closing, so the app knows of it when it handles `closed`.
    const std::function<void()> watched = [events] {
        events.rewardEarned();
        events.closed();
    };
    const bool isVideo = format == AdFormat::REWARDED;
    Node& overlay = Engine::Current().Overlay();
    if (mode != AdMode::SHOW) {
        // With `REWARD` a rewarded video reports `watched`; an interstitial, or any format with
        // `SKIP`, reports only `closed`. `FAIL` never gets here, as `Show` returns before
        // covering.
        UncoverApp(isVideo && mode == AdMode::REWARD ? watched : events.closed);
    } else if (isVideo) {
        overlay.Add<VideoCard>(watched, events.closed);
    } else {
        overlay.Add<AdvertCard>(format == AdFormat::APP_OPEN ? "Welcome back" : "Advert break",
                                events.closed);
    }
}

class LocalAd final : public FullScreenAd {
public:
    LocalAd(AdFormat format, AdMode mode) : format(format), mode(mode) {}

    void SetEvents(AdEvents value) override { events = std::move(value); }
    bool CanShow() const override { return !used; }

    void Show() override {
        // An advert is spent by its first `Show`, even if that fails or is refused; later calls do
        // nothing.
        if (std::exchange(used, true)) return;
        if (mode == AdMode::FAIL) {
            // Posted, so that the app hears of the failure after `Show` has returned.
            Engine::Current().Post([fail = events.failedToShow] { fail("the advert is broken"); });
            return;
        }
        // Copies, because the app may let go of the advert while it shows.
        CoverApp([format = format, mode = mode, events = events] { Present(format, mode, events); },
                 [fail = events.failedToShow] { fail("another screen covers the app"); });
    }

private:
    AdFormat format;
    AdMode mode;
    AdEvents events;
    bool used = false;
};

}  // namespace

void LocalAdverts::Initialize() {
    LogDebug("Adverts: local placeholders");
}

std::unique_ptr<BannerAd> LocalAdverts::CreateBanner(const std::string& /*unit*/, BannerPosition position) {
    return std::make_unique<LocalBanner>(mode, position);
}

void LocalAdverts::Load(AdFormat format, const std::string& /*unit*/,
                        std::function<void(AdLoadResult)> done) {
    // The answer comes before `Load` returns.
    if (mode != AdMode::NONE) done({.ad = std::make_shared<LocalAd>(format, mode)});
}

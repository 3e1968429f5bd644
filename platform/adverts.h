#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

enum class AdFormat { INTERSTITIAL, REWARDED, APP_OPEN };
enum class BannerPosition { TOP, BOTTOM };

/// What a full-screen advert reports. A showing ends in either `closed` or `failedToShow`.
struct AdEvents {
    std::function<void()> opened = [] {};
    std::function<void()> impression = [] {};
    std::function<void()> clicked = [] {};
    std::function<void(std::int64_t value, std::string currency)> paid = [](auto, const auto&) {};
    /// Only from a rewarded video; before or after `closed`.
    std::function<void()> rewardEarned = [] {};
    std::function<void()> closed = [] {};
    std::function<void(std::string error)> failedToShow = [](const auto&) {};
};

/// A loaded advert, good for one showing. Letting go of it destroys it.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual void SetEvents(AdEvents events) = 0;
    virtual bool CanShow() const = 0;
    /// Returns before the advert has opened.
    virtual void Show() = 0;
};

/// A load may fail without giving a reason: then both are empty.
struct AdLoadResult {
    std::shared_ptr<FullScreenAd> ad{};
    std::optional<std::string> error{};
};

/// A strip as wide as the screen. It is visible from the moment it has loaded, unless hidden.
class BannerAd {
public:
    virtual ~BannerAd() = default;

    /// `onOpened` is called whenever a tap on the banner opens full-screen content.
    virtual void Load(std::function<void()> onOpened) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetPosition(BannerPosition position) = 0;
};

class Adverts {
public:
    virtual ~Adverts() = default;

    /// Loads need not wait for the start-up to finish.
    virtual void Initialize() = 0;
    virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void Load(AdFormat format, const std::string& unit, std::function<void(AdLoadResult)> done) = 0;
};

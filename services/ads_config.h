#pragma once

#include <string>

#include "platform/device.h"

/// Chooses the advert units: the account's own on a phone, the network's test units elsewhere and
/// while `GameConfig::TEST_AD` is on.
class AdsConfig {
public:
    explicit AdsConfig(DeviceKind device) : device(device) {}

    std::string GetAdmobBannerID() const;
    std::string GetAdmobBannerRectID() const { return GetAdmobBannerID(); }
    std::string GetAdmobInterstitialID() const;
    std::string GetAdmobRewardedAdID() const;
    std::string GetAdmobOpenAd() const;
    /// Where the second video network places its rewarded videos.
    static std::string GetVideoPlacement();

private:
    std::string Choose(const char* android, const char* iphone, const char* test) const;

    DeviceKind device;
};

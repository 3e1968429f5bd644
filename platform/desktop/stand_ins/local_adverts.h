#pragma once

#include "platform/adverts.h"
#include "platform/desktop/stand_ins/ad_mode.h"

/// Placeholder adverts. In every mode the app is covered around a full-screen one: the app hears
/// of its opening while covered, and of its reward and its closing as soon as it is uncovered.
class LocalAdverts final : public Adverts {
public:
    explicit LocalAdverts(AdMode mode) : mode(mode) {}

    void Initialize() override;
    std::unique_ptr<BannerAd> CreateBanner(const std::string& unit, BannerPosition position) override;
    /// With `AdMode::NONE` a load never answers.
    void Load(AdFormat format, const std::string& unit, std::function<void(AdLoadResult)> done) override;

private:
    AdMode mode;
};

#pragma once

#include "platform/adverts.h"
#include "platform/desktop/stand_ins/ad_mode.h"

/// Placeholder adverts. In every mode the app is covered around a full-screen one: it opens while
/// the app is covered, and gives its reward and closes after the app has been uncovered.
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

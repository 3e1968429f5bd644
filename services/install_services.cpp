/*
 * Hands each service the platform parts it needs and installs them in one pass. Several keep
 * references to those parts, which must therefore outlive the services.
 */
#include "services/install_services.h"

#include <utility>

#include "platform/platform.h"
#include "services/ads_manager.h"
#include "services/common_utils.h"
#include "services/fb_manager.h"
#include "services/global_manager.h"
#include "services/notification_manager.h"
#include "services/umeng_manager.h"

void InstallServices(const Platform& platform, BestScoreSource bestScores) {
    const DeviceKind device = platform.device.Kind();
    GlobalManager::Install(device);
    CommonUtils::Install(platform.device);
    AdsManager::Install(platform.adverts, platform.consent, AdsConfig(device));
    FBManager::Install(platform.eventAnalytics);
    // The constructor itself starts the level analytics, so the device kind has to be known by
    // now.
    UmengManager::Install(platform.levelAnalytics, device);
    PlayServiceRank::Install(platform.boards, std::move(bestScores));
    NotificationManager::Install(platform.notifications);
}

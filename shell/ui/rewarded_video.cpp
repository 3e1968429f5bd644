#include "shell/ui/rewarded_video.h"

#include "services/ads_manager.h"

bool TryShowRewardedAd(const Handle<IRewardedCallback>& callback) {
    AdsManager& ads = AdsManager::Instance();
    if (!ads.IsRewardedAdReady()) return false;
    ads.ShowRewardedAd(callback);
    return true;
}

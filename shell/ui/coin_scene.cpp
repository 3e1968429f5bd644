/*
 * Shows the coin balance, opens the shared dialogs and pays for a finished coin video. Coins from
 * a video wait in `PayAfter`, then go to `DialogCoinBonus`, which hands them back gem by gem
 * through `AddCoinAmount`. Dialogs are added to `dialogLayer`, whose child count tells whether one
 * is open. A derived scene has to set `coinItem` before coins are shown or paid.
 */
#include "shell/ui/coin_scene.h"

#include "services/ads_manager.h"
#include "shell/core/audio_manager.h"
#include "shell/core/daily_task_utils.h"
#include "shell/core/game_config.h"
#include "shell/core/layout_utils.h"
#include "shell/core/user_data.h"
#include "shell/ui/coins/dialog_coin_bonus.h"
#include "shell/ui/dialogs/dialog_daily_task.h"
#include "shell/ui/dialogs/dialog_options_2048.h"
#include "shell/ui/dialogs/dialog_watch_ad.h"
#include "shell/ui/rewarded_video.h"
#include "shell/ui/widgets/panels.h"

// Later children lie above earlier ones, so this order puts the toast over the dialogs and the
// dialogs over the content.
CoinScene::CoinScene(std::string name) : Node({std::move(name)}) {
    UserData::InitUserData();
    LayoutUtils::FitCanvas();
    AddBackdrop(*this);
    content = Add(FullScreen("Content"));
    dialogLayer = Add(FullScreen("dialogLayer"));
    messageDialog = Add<MessageDialog>();
}

void CoinScene::RefreshDailyProgress() {
    dailyBadge.Show(DailyTaskUtils::GetReadyTaskCount());
}

void CoinScene::GiveCoinBonus(Vec2 /*worldPos*/, int amount, bool showAdsOnComplete) {
    dialogLayer->Add<DialogCoinBonus>().ShowBonus(this, amount, showAdsOnComplete);
}

// The balance changes before the counter is refreshed, because the counter reads its number from
// `UserData`.
void CoinScene::AddCoinAmount(int amount) {
    UserData::AddCoin(amount);
    coinItem->ShowBurst();
    RefreshCoinAmount();
}

void CoinScene::ShowDailyTaskDialog() {
    dialogLayer->Add<DialogDailyTask>();
}

void CoinScene::ShowWatchDialog() {
    dialogLayer->Add<DialogWatchAd>().OnShow(this);
}

void CoinScene::OpenDailyDialog() {
    dialogLayer->Add<DialogDailyTask>().SetGameCallBack(this);
}

void CoinScene::OpenOptionsDialog(std::string name) {
    dialogLayer->Add<DialogOptions2048>(std::move(name)).SetGameCallBack(this);
}

void CoinScene::WatchCoinVideo() {
    if (TryShowRewardedAd(this)) {
        playingAds = true;
    } else {
        AudioManager::Instance().PlayClick();
        ShowMessage(ADS_NOT_READY);
    }
}

void CoinScene::GiveCoinBonusWithDelay(float delay) {
    PayAfter(*this, delay, GameConfig::RV_COIN_REWARD,
             [this] { GiveCoinBonus({}, GameConfig::RV_COIN_REWARD, false); });
}

Routine CoinScene::ShowInterstitial(float delay) {
    co_await Seconds(delay);
    // Set just before the request, so that during the delay the flag does not yet claim an advert.
    playingAds = true;
    AdsManager::Instance().ShowInterstitial();
}

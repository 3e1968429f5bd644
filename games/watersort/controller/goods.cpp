/*
 * Sells or gives the player help during a level: undoing a pour, adding an empty bottle and
 * skipping the level. The click handlers do nothing unless the board is at rest. Undo is paid in
 * coins, while an extra bottle comes from stock or, when that has run out, from a rewarded video.
 * WatchVideoFor remembers what the video is for, and GiveVideoReward later reads it back and hands
 * the reward over, holding givingReward while it does so.
 */
#include "games/watersort/controller/game_water_controller.h"
#include "games/watersort/data/data_water_utils.h"
#include "games/watersort/rules/utils_water.h"
#include "games/watersort/rules/water_level_config.h"
#include "shell/core/audio_manager.h"
#include "shell/core/user_data.h"
#include "shell/ui/rewarded_video.h"

namespace GameWaterSort {
namespace {

constexpr float MAKE_ROOM_SECONDS = 0.2F;
constexpr float VIDEO_REWARD_DELAY = 0.5F;

}  // namespace

void GameWaterController::OnClickUndo() {
    if (!IsAtRest() || moveHistory.empty()) return;
    if (!UserData::UseCoin(UtilsWater::UNDO_PRICE)) {
        AudioManager::Instance().PlayDialogOpen();
        ShowWatchDialog();
        return;
    }
    // A lifted bottle is put home at once, without a tween, so that no selection is left while the
    // last pour is taken back.
    if (currentBottle) {
        currentBottle->OnUnSelected(false);
        currentBottle->SetPosition(currentBottle->Home());
        currentBottle = nullptr;
    }
    AudioManager::Instance().PlayMagic();

    // This is a copy, because pop_back would leave a reference to the entry dangling.
    const PouringAction last = moveHistory.back();
    moveHistory.pop_back();
    // The colour is read before UndoFilling takes the units off the target, since afterwards
    // another colour or none may be on top. The source needs it to get the same units back.
    const int color = last.targetBottle->GetTopColor();
    last.targetBottle->UndoFilling(last.height);
    last.sourceBottle->UndoPouring(last.height, color);
    last.targetBottle->RefreshCompleteState();
    UpdateGoodsBtn();
    RefreshCoinAmount();
}

// Compares the packaged level with the one being played, so one extra bottle is the limit. With 5
// packaged bottles, 5 in play allow another, but 6 do not. A level that cannot be loaded allows
// none.
bool GameWaterController::CanAddBottle() const {
    const std::optional<SortLevelInfo> packaged = WaterLevelConfig::GetLevelStr(levelInfo.level);
    return packaged && packaged->bottleCount >= levelInfo.bottleCount;
}

void GameWaterController::OnClickAddBottle() {
    if (!IsAtRest()) return;
    if (!CanAddBottle()) {
        ui.addBottleBtn->SetEnabled(false);
    } else if (DataWaterUtils::OnUseGoods(WaterGoodsType::ADD_TUBE)) {
        AddBottle();
    } else {
        WatchVideoFor(RVRewardType::ADD_BOTTLE);
    }
}

Routine GameWaterController::AddBottle() {
    givingReward = true;
    AudioManager::Instance().PlayMagic();
    // The count is raised before anything is laid out, because the scale, the places of the old
    // bottles and the new index all derive from it. Going from 5 to 6 bottles, the new one gets
    // index 5.
    levelInfo.AddEmptyBottles(1);
    DataWaterUtils::OnAddBottle(levelInfo.level);
    FitBottleLayer();
    for (const auto& bottle : Bottles()) {
        bottle->SetTotalBottles(levelInfo.bottleCount);
        MoveToPlace(*bottle, MAKE_ROOM_SECONDS);
    }
    // The drop is delayed by the time the old bottles need to move aside, and the reward ends only
    // when the new bottle stands.
    co_await Seconds(DropInBottle(levelInfo.bottleCount - 1, MAKE_ROOM_SECONDS));
    UpdateGoodsBtn();
    givingReward = false;
}

void GameWaterController::OnClickSkip() {
    if (IsAtRest()) WatchVideoFor(RVRewardType::SKIP_LEVEL);
}

void GameWaterController::OnClickSkipTest() {
    AudioManager::Instance().PlayMagic();
    DataWaterUtils::OnLevelSkipped(levelInfo.level);
    StartNextLevel();
    givingReward = false;
}

void GameWaterController::WatchVideoFor(RVRewardType reward) {
    if (TryShowRewardedAd(this)) {
        rvRewardType = reward;
        playingAds = true;
    } else {
        ShowMessage(ADS_NOT_READY);
    }
}

// The short delay lies within givingReward. ADD_BOTTLE is awaited, so the flag is not cleared here
// before the bottle has landed.
Routine GameWaterController::GiveVideoReward() {
    playingAds = false;
    givingReward = true;
    co_await Seconds(VIDEO_REWARD_DELAY);
    switch (rvRewardType) {
        case RVRewardType::SKIP_LEVEL:
            OnClickSkipTest();
            break;
        case RVRewardType::ADD_BOTTLE:
            co_await AddBottle();
            break;
        case RVRewardType::ADD_UNDO:
            DataWaterUtils::SetUndoTimes(UtilsWater::UNDO_TIME);
            UpdateGoodsBtn();
            ui.undoBtn->Get<Particles>("AddEffect").Restart();
            AudioManager::Instance().PlayMagic();
            break;
        case RVRewardType::ADD_COIN:
            break;
    }
    givingReward = false;
}

void GameWaterController::UpdateGoodsBtn() const {
    ui.undoBtn->SetEnabled(!moveHistory.empty());
    ui.addBottleBtn->SetEnabled(CanAddBottle());

    const int stock = DataWaterUtils::GetGoodsAmount(WaterGoodsType::ADD_TUBE);
    ui.addBottleBtn->Get("AdSec/AdIcon").SetActive(stock <= 0);
    auto& amount = ui.addBottleBtn->Get<Label>("AdSec/AmountText");
    amount.SetActive(stock > 0);
    amount.SetText("×" + std::to_string(stock));
}

}  // namespace GameWaterSort

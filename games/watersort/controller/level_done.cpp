/*
 * Takes a won level from its last pour to the start of the next one. OnFillingComplete records the
 * win, then ShowLevelDone fades out the empty bottles, gathers the full ones and shows the reward
 * layer, or goes straight on in guide mode. The reward buttons give coins, and OnCoinBonusComplete
 * starts the next level if collectingLevelReward was set. The waiting steps compare the attempt
 * number, so that a restart in between ends the old sequence.
 */
#include <algorithm>

#include "engine/motion/tweens.h"
#include "games/watersort/controller/game_water_controller.h"
#include "games/watersort/data/data_water_utils.h"
#include "games/watersort/rules/bottle_layout.h"
#include "games/watersort/rules/utils_water.h"
#include "services/ads_manager.h"
#include "services/common_utils.h"
#include "services/fb_manager.h"
#include "services/umeng_manager.h"
#include "shell/core/audio_manager.h"
#include "shell/core/daily_task_utils.h"
#include "shell/core/game_config.h"
#include "shell/core/scene_controller.h"
#include "shell/core/user_data.h"
#include "shell/ui/dialogs/dialog_options_2048.h"

namespace GameWaterSort {
namespace {

constexpr float WAIT_IN_GUIDE = 2;
constexpr float WAIT_FOR_PANEL = 1;

constexpr float DISMISS_SECONDS = 0.3F;
constexpr float GATHER_SECONDS = 0.5F;
constexpr Vec2 GATHER_RISE{0, 140};
constexpr float ONE_ROW_SCALE = 0.8F;
constexpr float TWO_ROW_SHRINK = 0.75F;

constexpr int LAST_LEVEL_WITHOUT_ADVERT = 5;

}  // namespace

// Runs for each filled bottle, but goes past the vibration only when the whole board is won. The
// win is stored before ShowLevelDone starts, because the guide branch there asks for the current
// level.
void GameWaterController::OnFillingComplete(TubeSc& /*bottle*/) {
    CommonUtils::VibrateMedium();
    if (!IsLevelWon(BottleStates())) return;

    levelComplete = true;
    ui.skipBtn->SetActive(false);
    DataWaterUtils::OnLevelComplete(levelInfo.level);
    UmengManager::Instance().LevelDone(levelInfo.level);
    ui.guidePanel->SetActive(false);
    DailyTaskUtils::AddDailyPlayedTime(GameConfig::GAME_WATER_SORT);
    FBManager::WaterSortLevelDone(levelInfo.level);

    // Opened during the last pour, the options would restart or leave a level that is won.
    for (const auto& options : dialogLayer->Children<DialogOptions2048>()) {
        options->Destroy();
    }
    ui.bottomSection->SetActive(false);
    ShowLevelDone(IsGuideMode() ? WAIT_IN_GUIDE : WAIT_FOR_PANEL);
}

Routine GameWaterController::ShowLevelDone(float wait) {
    // ClearAttempt raises the number for every new attempt. If it differs after a wait, the
    // bottles belong to another attempt and this routine must not touch them or show a reward.
    const int ownAttempt = attempt;
    DismissEmptyBottles();
    co_await NextFrame();
    if (attempt != ownAttempt) co_return;
    GatherCompleteBottles();
    // The wait starts together with the gathering, so the time of that tween is added to it: 1 +
    // 0.5 = 1.5 seconds normally, 2 + 0.5 = 2.5 in guide mode.
    co_await Seconds(wait + GATHER_SECONDS);
    if (attempt != ownAttempt) co_return;

    if (IsGuideMode()) {
        // The win is already stored, so the current level lies past the one just won, and this
        // moves on instead of repeating it.
        RestartLevel(DataWaterUtils::GetCurrentLevel());
        co_return;
    }
    ui.headerSection->SetOpacity(0);
    CommonUtils::VibrateLong();
    AudioManager::Instance().PlayLevelComplete();
    ui.levelDoneLayer->Show(UtilsWater::LEVEL_COIN_REWARD);
}

/// They leave the game at once but the screen gently, since the last source is still in mid-air.
void GameWaterController::DismissEmptyBottles() const {
    // The bottles keep their local position when they change layers, so the new layer needs the
    // same scale, or they would jump in size and place.
    ui.fadingLayer->SetScale(ui.bottleLayer->Scale());
    for (const auto& bottle : Bottles()) {
        if (!bottle->IsBottleEmpty()) continue;
        bottle->SetName("FadingBottle");
        bottle->SetParent(*ui.fadingLayer, Keep::LOCAL_POSITION);
        // The layer owns the fade, because a bottle stops its own tweens when it gets home.
        Tweens::Sequence(*ui.fadingLayer).Append(Tweens::Fade(*bottle, 0, DISMISS_SECONDS)).Play();
        bottle->DestroyAfter(DISMISS_SECONDS);
    }
}

void GameWaterController::GatherCompleteBottles() {
    auto bottles = Bottles();
    // Sorting by index keeps the bottles in their order while the gaps close. If bottles 0, 2 and
    // 3 remain, they take places 0, 1 and 2 in a layout for three.
    std::ranges::sort(bottles, {}, [](const auto& bottle) { return bottle->GetBottleIndex(); });
    const int count = static_cast<int>(bottles.size());
    const BottleLayout layout(count, levelInfo.capacity);
    // A single row gets a fixed scale. More rows shrink in proportion to what the layout asks for,
    // so a layout scale of 0.8 becomes 0.6.
    Tweens::Scale(*ui.bottleLayer, layout.row == 1 ? ONE_ROW_SCALE : TWO_ROW_SHRINK * layout.scale,
                  GATHER_SECONDS)
        .Play();

    int place = 0;
    for (const auto& bottle : bottles) {
        const Vec2 home =
            UtilsWater::GetBottlePos(DataWaterUtils::GetBottleId(), levelInfo.capacity, place++, count);
        Tweens::Move(*bottle, home + GATHER_RISE, GATHER_SECONDS).Play();
    }
}

void GameWaterController::OnClickNextLevel() {
    ui.headerSection->SetActive(true);
    ui.headerSection->SetOpacity(1);
    ui.levelDoneLayer->SetActive(false);
    AudioManager::Instance().PlayClick();
    // Set before the bonus is given, because OnCoinBonusComplete ignores a bonus that was not
    // marked as a level's reward.
    collectingLevelReward = true;
    GiveCoinBonus({}, UtilsWater::LEVEL_COIN_REWARD, false);
}

void GameWaterController::OnGetLevelCompleteReward(int gemAmount) {
    SetCoinItemToTop();
    // A bonus collected while the level is still being played must not end it, so only a won level
    // is followed by the next.
    collectingLevelReward = levelComplete;
    GiveCoinBonus({}, gemAmount, false);
}

void GameWaterController::OnCoinBonusComplete(bool /*defaultReward*/) {
    if (!collectingLevelReward) return;
    // StartNextLevel clears collectingLevelReward through ClearAttempt, so a further bonus does
    // not skip a level. It also replaces levelInfo, so the check below sees the new level: the
    // first advert comes on entering level 6, not on leaving level 4.
    StartNextLevel();
    if (levelInfo.level > LAST_LEVEL_WITHOUT_ADVERT) AdsManager::Instance().ShowInterstitial();
}

void GameWaterController::OnClickHome() {
    // The coins are added directly, because the scene is left at once and no bonus is awaited.
    UserData::AddCoin(UtilsWater::LEVEL_COIN_REWARD);
    AudioManager::Instance().PlayClick();
    SceneController::GotoIndexScene();
}

void GameWaterController::OnClickShare() {
    CommonUtils::ShareGame();
}

}  // namespace GameWaterSort

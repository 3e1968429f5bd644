/*
 * Starts and restarts levels. Every way in leads to RestartLevel, which clears the previous
 * attempt, loads the level, adds the stored extra bottles and sets up the buttons. SetUpBottles
 * then plays the banner, drops the bottles in one after another and finally opens the board for
 * input. As it waits between these steps, it carries its attempt number along and gives up when a
 * newer attempt has begun.
 */
#include <algorithm>

#include "engine/motion/tweens.h"
#include "games/watersort/controller/game_water_controller.h"
#include "games/watersort/data/data_water_utils.h"
#include "games/watersort/rules/bottle_layout.h"
#include "games/watersort/rules/utils_water.h"
#include "games/watersort/rules/water_level_config.h"
#include "services/ads_manager.h"
#include "services/fb_manager.h"
#include "services/umeng_manager.h"
#include "shell/core/audio_manager.h"

namespace GameWaterSort {
namespace {

constexpr Vec2 BANNER_TRAVEL{0, 50};
constexpr float BANNER_IN_SECONDS = 0.2F;
constexpr float BANNER_HOLD_SECONDS = 0.5F;
constexpr float BANNER_OUT_SECONDS = 0.4F;

constexpr Vec2 DROP_HEIGHT{0, 100};
constexpr float DROP_SECONDS = 0.3F;
constexpr float DROP_STAGGER = 0.1F;

std::string LevelTitle(int level) {
    return "Level " + std::to_string(level);
}

}  // namespace

void GameWaterController::OnClickRestart() {
    if (!IsAtRest()) return;
    UmengManager::Instance().LevelFailed(levelInfo.level);
    AudioManager::Instance().PlayClick();
    AdsManager::Instance().ShowInterstitial();
    RestartLevel(levelInfo.level);
}

// Checks TakesInput() where OnClickRestart asks for a board at rest, and reports no failed level.
// The open dialogs are removed last.
void GameWaterController::OnRestart() {
    if (!TakesInput()) return;
    AdsManager::Instance().ShowInterstitial();
    RestartLevel(levelInfo.level);
    dialogLayer->DestroyChildren();
}

void GameWaterController::StartNextLevel() {
    // The chosen level is taken and reset in one step, so it counts only once. If 12 was chosen,
    // 12 is played now, and the next call finds 0 and goes on with the player's current level.
    const int chosen = std::exchange(UtilsWater::playingLevel(), 0);
    RestartLevel(chosen > 0 ? chosen : DataWaterUtils::GetCurrentLevel());
}

void GameWaterController::RestartLevel(int level) {
    // The last level is replayed under its own number, so that its extra bottle is found again.
    level = WaterLevelConfig::ClampLevel(level);
    // The old attempt is cleared before loading, so that a level that fails to load does not leave
    // the old bottles behind the error message.
    ClearAttempt();
    ui.levelLabel->SetText(LevelTitle(level));
    const std::optional<SortLevelInfo> info = WaterLevelConfig::GetLevelStr(level);
    if (!info) {
        ShowLoadError(level);
        return;
    }
    levelInfo = *info;
    // Stored extra bottles are added only as far as the layout has places. With 3 stored and 2
    // places free, 2 are added, and a level that is already full gets none.
    const int room = std::max(0, BottleLayout::MAX_BOTTLES - levelInfo.bottleCount);
    levelInfo.AddEmptyBottles(std::min(DataWaterUtils::GetExtraBottle(level), room));
    FBManager::WaterSortLevelStart(level);

    const bool guided = !GuideSteps(level).empty();
    ui.headerSection->SetActive(!guided);
    ui.bottomSection->SetActive(!guided);
    ui.bonusIcon->SetActive(levelInfo.challengeMode && !IsGuideMode());
    ui.solutionBtn->SetActive(WaterConfig::HasSolutionVideo(level));
    SetUpBottles();
    UpdateGoodsBtn();
    UmengManager::Instance().LevelStart(level);
}

void GameWaterController::ClearAttempt() {
    // Raising the number is what stops routines of the previous attempt after their next wait. It
    // has to happen for every new attempt, even of the same level.
    ++attempt;
    moveHistory.clear();
    levelComplete = false;
    collectingLevelReward = false;
    ui.headerSection->SetOpacity(1);
    ui.skipBtn->SetActive(false);
    ui.loadErrorLabel->SetActive(false);
    ui.guidePanel->SetActive(false);
    ui.bottleLayer->DestroyChildren();
    // The label outlives the attempt, unlike the bottles, so a banner still running would go on
    // moving and fading it under the next one.
    Tweens::KillOwnedBy(*ui.levelStartLabel);
    ui.levelStartLabel->SetText("");
    ui.levelStartLabel->SetOpacity(0);
}

void GameWaterController::ShowLoadError(int level) {
    // Only the number is kept of the level, so that a restart tries the same one again.
    levelInfo = {};
    levelInfo.level = level;
    ui.loadErrorLabel->SetActive(true);
    ui.headerSection->SetActive(true);
    ui.bottomSection->SetActive(false);
    ui.bonusIcon->SetActive(false);
    // SetUpBottles does not run here, and one that was cut short returns without resetting the
    // flag, so it is reset by hand.
    initingLevel = false;
    canOperate = true;
}

Routine GameWaterController::SetUpBottles() {
    const int ownAttempt = attempt;
    initingLevel = true;
    if (!IsGuideMode()) {
        const Tween banner = LevelBanner();
        banner.Play();
        co_await Seconds(banner.Duration());
        // Returns with initingLevel still set, because by now the flag belongs to the newer
        // attempt.
        if (attempt != ownAttempt) co_return;
    }

    float allStand = 0;
    for (int index = 0; index < levelInfo.bottleCount; ++index) {
        // Each bottle starts 0.1 seconds after the one before, so the last return value is when
        // all of them stand. For 5 bottles that is 4 × 0.1 + 0.3 = 0.7 seconds. With no bottles it
        // stays 0.
        allStand = DropInBottle(index, DROP_STAGGER * static_cast<float>(index));
    }
    FitBottleLayer();
    co_await Seconds(allStand);
    co_await NextFrame();
    if (attempt != ownAttempt) co_return;

    initingLevel = false;
    canOperate = true;
    guideStepsOfCurrentLevel = GuideSteps(levelInfo.level);
    ui.guidePanel->ShowFor(levelInfo.level);
    ShowNextGuide();
}

// Builds the banner without playing it, so that the caller can also ask for its length. The fades
// run alongside the moves and add no time: 0.2 + 0.5 + 0.4 = 1.1 seconds.
Tween GameWaterController::LevelBanner() {
    Label& label = *ui.levelStartLabel;
    label.SetText((levelInfo.challengeMode ? "Bonus\n" : "") + LevelTitle(levelInfo.level));
    label.SetPosition(-BANNER_TRAVEL);
    return Tweens::Move(label, {}, BANNER_IN_SECONDS)
        .Join(Tweens::Fade(label, 1, BANNER_IN_SECONDS))
        .AppendInterval(BANNER_HOLD_SECONDS)
        .Append(Tweens::Move(label, BANNER_TRAVEL, BANNER_OUT_SECONDS))
        .Join(Tweens::Fade(label, 0, BANNER_OUT_SECONDS));
}

// Adds one bottle and returns the seconds until it stands, its delay included. InitBottle comes
// first, since the home position is needed right after it. The bottle waits out the delay
// invisible above its place, and the sound plays when the drop begins, not when the bottle is
// created.
float GameWaterController::DropInBottle(int index, float delay) {
    auto& bottle = ui.bottleLayer->Add<TubeSc>(this);
    bottle.InitBottle(index, levelInfo.capacity, DataWaterUtils::GetBottleId(), levelInfo.UnitsOf(index),
                      levelInfo.bottleCount);
    bottle.SetPosition(bottle.Home() + DROP_HEIGHT);
    bottle.SetOpacity(0);
    Tweens::Move(bottle, bottle.Home(), DROP_SECONDS)
        .Join(Tweens::Fade(bottle, 1, DROP_SECONDS))
        .InsertCallback(0, [] { AudioManager::Instance().PlayBottleShow(); })
        .Delayed(delay)
        .Play();
    return delay + DROP_SECONDS;
}

void GameWaterController::FitBottleLayer() const {
    ui.bottleLayer->SetScale(BottleLayout(levelInfo.bottleCount, levelInfo.capacity).scale);
}

}  // namespace GameWaterSort

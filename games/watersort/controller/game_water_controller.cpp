/*
 * Starts the water sort scene, guards its menu buttons and recolours it for day and night. The
 * click handlers check the shared state flags before they open a dialog, and most of the menus
 * stay shut in the guide levels. Bottles are read afresh from their layer each time, so there is
 * no second list to keep in step.
 */
#include "games/watersort/controller/game_water_controller.h"

#include <algorithm>

#include "games/watersort/data/data_water_utils.h"
#include "games/watersort/dialogs/dialog_solution.h"
#include "games/watersort/dialogs/dialog_water_themes.h"
#include "games/watersort/views/day_night.h"
#include "services/ads_manager.h"
#include "services/common_utils.h"
#include "shell/core/audio_manager.h"

namespace GameWaterSort {

GameWaterController::GameWaterController() : CoinScene(NAME), ui(*content, *this) {
    DataWaterUtils::InitUserData();
    coinItem = ui.coinItem;
}

void GameWaterController::OnStart() {
    ui.bonusIcon->SetActive(false);
    AdsManager::Instance().ShowBanner();
    StartNextLevel();
    RefreshCoinAmount();
    // The stored mode is applied without animation, so the scene does not fade into it at the
    // start.
    UpdateDayNightMode(false);
}

void GameWaterController::OnApplicationPause(bool paused) {
    // The return from a video may be announced before its reward, which the options would then hide.
    if (!paused && !playingAds && !IsDialogOpen()) OnClickOptions();
}

// Searches by the index that each bottle carries, not by its place among the layer's children.
TubeSc* GameWaterController::GetBottleByIndex(int index) const {
    const auto bottles = Bottles();
    const auto found =
        std::ranges::find(bottles, index, [](const auto& bottle) { return bottle->GetBottleIndex(); });
    return found == bottles.end() ? nullptr : found->Get();
}

// Takes a snapshot in the order of the layer's children; it has to be taken again after a bottle
// changes.
std::vector<BottleState> GameWaterController::BottleStates() const {
    std::vector<BottleState> states;
    for (const auto& bottle : Bottles()) {
        states.push_back(bottle->State());
    }
    return states;
}

bool GameWaterController::IsAnyBottleBusy() const {
    return std::ranges::any_of(BottleStates(), &BottleState::IsBusy);
}

bool GameWaterController::CanOpenMenus() const {
    // The options are the only way out of a level that could not be read.
    return TakesInput() && (!IsGuideMode() || ui.loadErrorLabel->IsActive());
}

void GameWaterController::OnClickOptions() {
    if (!CanOpenMenus()) return;
    AudioManager::Instance().PlayClick();
    OpenOptionsDialog();
}

void GameWaterController::OnClickThemes() {
    if (!CanOpenMenus()) return;
    AudioManager::Instance().PlayClick();
    dialogLayer->Add<DialogWaterThemes>().ShowBottles();
}

void GameWaterController::OnClickDailyTask() {
    if (!CanOpenMenus()) return;
    AudioManager::Instance().PlayDialogOpen();
    OpenDailyDialog();
}

void GameWaterController::OnClickCoinItem() {
    // Asks only for `TakesInput`, so unlike the menus this also works in the guide levels.
    if (!TakesInput()) return;
    AudioManager::Instance().PlayDialogOpen();
    ShowWatchDialog();
}

void GameWaterController::OnClickSolution() {
    AudioManager::Instance().PlayClick();
    dialogLayer->Add<DialogSolution>().OnShow(levelInfo.level);
}

void GameWaterController::AddCoinAmount(int amount) {
    // The short vibration comes with each amount added through this override; the base class does
    // the rest.
    CommonUtils::VibrateShort();
    CoinScene::AddCoinAmount(amount);
}

void GameWaterController::UpdateBottleTheme() const {
    for (const auto& bottle : Bottles()) {
        bottle->UpdateBottleTheme();
    }
}

void GameWaterController::OnSwithDayNightMode() {
    // The new mode is stored first, because `UpdateDayNightMode` reads it back from there.
    DataWaterUtils::SetDarkMode(!DataWaterUtils::IsDarkMode());
    UpdateDayNightMode(true);
}

void GameWaterController::UpdateDayNightMode(bool animation) {
    const bool dark = DataWaterUtils::IsDarkMode();
    // The icon shows the mode that a tap leads to: the day icon while it is dark, the night icon
    // while it is light.
    ui.dayNightBtn->Get("IconDay").SetActive(dark);
    ui.dayNightBtn->Get("IconNight").SetActive(!dark);
    TintForMode(*ui.dayBackground, WHITE, TRANSPARENT_WHITE, animation);
    for (const auto& graphic : ui.inked) {
        TintForMode(*graphic, BLACK, WHITE, animation);
    }
    ui.guidePanel->UpdateDayNightMode(animation);
    for (const auto& bottle : Bottles()) {
        bottle->UpdateDayNightMode(animation);
    }
}

}  // namespace GameWaterSort

/*
 * Shows the bottle themes in a grid of two columns and passes a new choice on to the running game.
 * The items are created by the first call of ShowBottles, and later calls only refresh their
 * state. After a change, the items are refreshed before the controller redraws its bottles.
 */
#include "games/watersort/dialogs/dialog_water_themes.h"

#include "engine/engine.h"
#include "games/watersort/controller/game_water_controller.h"
#include "games/watersort/dialogs/theme_items.h"
#include "shell/core/audio_manager.h"
#include "shell/ui/rewarded_video.h"

namespace GameWaterSort {
namespace {

constexpr int COLUMNS = 2;
constexpr Vec2 ITEM_PITCH = THEME_ITEM_SIZE + Vec2{36, 36};

}  // namespace

DialogWaterThemes::DialogWaterThemes()
    : Dialog({"DialogTheme", {920, 1280}, "WATER_THEMES"}),
      bottleList(dialogTransform->Add({"bottleList", {0, -24}})) {
    AddCloseButton([this] { OnClickClose(); });
}

void DialogWaterThemes::ShowBottles() {
    if (bottleList->ChildCount() > 0) {
        RefreshBallStatus();
        return;
    }
    for (const BottleTheme& theme : WaterThemeConfig::BOTTLE_THEMES) {
        // The number of items already in the list gives the next place, so row and column must be
        // read before the item is added.
        const int row = bottleList->ChildCount() / COLUMNS;
        const int column = bottleList->ChildCount() % COLUMNS;
        // Counts in item pitches from the middle of the list, with rows going down. The first item
        // gets (-0.5, 1), the second (0.5, 1) and the third (-0.5, 0).
        const Vec2 fromMiddle{static_cast<float>(column) - 0.5F, 1 - static_cast<float>(row)};
        auto& item = bottleList->Add<BottleThemeItemSc>(
            {"Theme_" + std::to_string(theme.bid), fromMiddle * ITEM_PITCH});
        item.SetParentDialog(*this);
        item.SetThemeInfo(theme);
    }
}

void DialogWaterThemes::OnClickBottles() {
    if (bottleList->IsActive()) return;
    AudioManager::Instance().PlayClick();
    ShowBottles();
}

void DialogWaterThemes::RefreshBallStatus() const {
    for (const auto& item : bottleList->Children<BottleThemeItemSc>()) {
        item->RefreshStatus();
    }
}

void DialogWaterThemes::OnChangeBottle(int /*bid*/) const {
    RefreshBallStatus();
    // The controller is looked up by name on the scene's canvas, so this dialog can only change
    // themes where the water sort game is present.
    Engine::Current().SceneCanvas().Get<GameWaterController>(GameWaterController::NAME).UpdateBottleTheme();
}

void DialogWaterThemes::OnClickWatchAd() {
    if (!TryShowRewardedAd(this)) AudioManager::Instance().PlayClick();
}

}  // namespace GameWaterSort

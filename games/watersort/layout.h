#pragma once

#include <vector>

#include "games/watersort/views/level_done_layer.h"
#include "games/watersort/views/water_guide.h"
#include "shell/ui/coins/coin_item.h"

namespace GameWaterSort {

class GameWaterController;

/// The water sort's nodes, with each button bound to its handler.
struct WaterLayout {
    /// Builds into `content`, which fills the screen.
    WaterLayout(Node& content, GameWaterController& controller);

    Handle<Image> dayBackground;

    Handle<Node> headerSection;
    Handle<CoinItem> coinItem;
    /// Has the children "IconDay" and "IconNight".
    Handle<Node> dayNightBtn;
    Handle<Label> levelLabel;
    Handle<Node> bonusIcon;

    Handle<Node> bottomSection;
    /// Has the child "AddEffect".
    Handle<Button> undoBtn;
    /// Has the child "AdSec", with "AdIcon" and "AmountText".
    Handle<Button> addBottleBtn;
    Handle<Node> skipBtn;
    Handle<Node> solutionBtn;

    Handle<WaterGuide> guidePanel;
    Handle<Node> bottleLayer;
    /// Lies on the bottle layer, and holds the empty bottles of a won level while they fade.
    Handle<Node> fadingLayer;
    Handle<Label> levelStartLabel;
    /// Stands in for the bottles of a level that cannot be read.
    Handle<Label> loadErrorLabel;
    Handle<LevelDoneLayer> levelDoneLayer;

    /// What stands on the bare background, and so is black by day and white by night.
    std::vector<Handle<Graphic>> inked;

private:
    void AddHeader(Node& content, GameWaterController& controller);
    void AddTools(Node& content, GameWaterController& controller);
};

}  // namespace GameWaterSort

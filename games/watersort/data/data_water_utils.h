#pragma once

#include "games/watersort/rules/water_theme_config.h"

namespace GameWaterSort {

enum class WaterGoodsType { NONE = 0, UNDO = 1, ADD_TUBE = 2 };

/// The water sort's stored progress, stock and looks. Every change is stored at once.
class DataWaterUtils {
public:
    static constexpr int BOTTLE_SHAPE_COUNT = WaterThemeConfig::BOTTLE_CONFIG.size();
    /// A level's extra bottles stop here.
    static constexpr int MOST_EXTRA_BOTTLES = 8;

    /// Loads the values that are kept in memory, once in a launch.
    static void InitUserData();

    // Levels

    /// The level after the highest that was completed or skipped. It may lie beyond the last one.
    static int GetCurrentLevel() { return CalculateCurrentLevel(); }
    static int CalculateCurrentLevel();
    static void OnLevelComplete(int level);
    static void OnLevelSkipped(int level);
    static bool IsGuideComplete();
    static int GetExtraBottle(int level);
    static void OnAddBottle(int level);
    /// Forgets the progress, the skips and the extra bottles.
    static void ResetAllLevels();

    // Stock. Using what has run out changes nothing and returns false.

    static int GetGoodsAmount(WaterGoodsType goods);
    static bool OnUseGoods(WaterGoodsType goods);
    static int GetUndoTimes();
    static void SetUndoTimes(int times);
    static bool UseUndoOnce();

    // Looks

    static bool IsDarkMode();
    static void SetDarkMode(bool dark);

    /// A shape from 1 to `BOTTLE_SHAPE_COUNT`, or 0 for the level's own, which `GetRandBottle` gives.
    static int GetBottleId();
    static void ChangeBottleTo(int bid);
    static int GetRandBottle(int lv);
    static int GetCurrentBg();
    static void ChangeBgTo(int bid);

    /// Every theme is free, whatever the lists say.
    static bool IsBottleUnlocked(int /*bid*/) { return true; }
    static bool IsBgUnlocked(int /*bid*/) { return true; }
    static void UnlockBottle(int bid);
    static void UnlockBg(int bid);

    static bool IsThemeClicked();
    static void SetThemeClicked(bool b);
    static bool ShouldShowThemeHint();
};

}  // namespace GameWaterSort

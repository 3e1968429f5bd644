/*
 * Checks the water game's progress, stock and looks through the static methods of DataWaterUtils.
 * Several tests compare the whole store, so a stray key fails them as surely as a wrong value. A
 * Relaunch between writing and reading shows that the values come from storage.
 */
#include <climits>

#include "games/watersort/data/data_water_utils.h"
#include "tests/support/engine_fixture.h"

namespace GameWaterSort {
namespace {

using Water = DataWaterUtils;
using WaterDataTest = EngineFixture;

TEST_F(WaterDataTest, ProgressOnlyMovesForwardUntilItIsReset) {
    EXPECT_EQ(Water::GetCurrentLevel(), 1);
    // The current level is one past the highest completed, so completing 5 after 9 leaves it at
    // 10.
    Water::OnLevelComplete(9);
    Water::OnLevelComplete(5);
    EXPECT_EQ(Water::GetCurrentLevel(), 10);
    // Skipping 12 raises the highest level, and skipping 7 afterwards does not lower it. The
    // repeated 12 is listed once among the skipped levels but earns a second bottle, hence the
    // pairs 12,2 and 7,1.
    for (const int level : {12, 7, 12}) {
        Water::OnLevelSkipped(level);
        Water::OnAddBottle(level);
    }
    EXPECT_EQ(store.Values(), (StoredValues{{"KEY_WATER_MAX_COMPLETE_LEVEL", 12},
                                            {"KEY_WATER_SKIPPED_LEVELS", "12,7"},
                                            {"KEY_WATER_LEVEL_EXTRA_BOTTLE", "12,2,7,1"}}));
    Relaunch();
    EXPECT_EQ(Water::GetCurrentLevel(), 13);
    EXPECT_EQ(Water::GetExtraBottle(12), 2);

    Water::ResetAllLevels();
    EXPECT_EQ(Water::GetCurrentLevel(), 1);
    EXPECT_EQ(store.Values(), (StoredValues{{"KEY_WATER_MAX_COMPLETE_LEVEL", 0},
                                            {"KEY_WATER_SKIPPED_LEVELS", ""},
                                            {"KEY_WATER_LEVEL_EXTRA_BOTTLE", ""}}));
}

TEST_F(WaterDataTest, StockRunsOut) {
    // An untouched stock holds two tubes. The third request is refused and leaves the count at 0,
    // not -1.
    for (const bool granted : {true, true, false}) {
        EXPECT_EQ(Water::OnUseGoods(WaterGoodsType::ADD_TUBE), granted);
    }
    EXPECT_TRUE(Water::UseUndoOnce());
    EXPECT_EQ(store.Values(), (StoredValues{{"KEY_WATER_GOOD_ADD_TUBE", 0}, {"KEY_WATER_UNDO_LEFT_", 4}}));
}

TEST_F(WaterDataTest, LooksAreStoredAndComeBack) {
    Water::OnLevelComplete(4);
    EXPECT_TRUE(Water::ShouldShowThemeHint());
    Water::SetThemeClicked(true);
    Water::SetDarkMode(true);
    // Choosing and unlocking are separate: bottle 6 becomes current without joining the unlocked
    // list. Both lists start with item 1, so unlocking 3 gives "1,3".
    Water::ChangeBottleTo(6);
    Water::ChangeBgTo(2);
    Water::UnlockBottle(3);
    Water::UnlockBg(2);
    EXPECT_EQ(store.Values(), (StoredValues{{"KEY_WATER_MAX_COMPLETE_LEVEL", 4},
                                            {"key_theme_clicked", 1},
                                            {"KEY_DARK_MODE", 1},
                                            {"KEY_CURRENT_BOTTLE_ID", 6},
                                            {"KEY_CURRENT_WATER_BG_ID", 2},
                                            {"key_WATER_unlocked_list", "1,3"},
                                            {"key_WATER_bg_unlocked_list", "1,2"}}));
    Relaunch();
    EXPECT_FALSE(Water::ShouldShowThemeHint());
    EXPECT_TRUE(Water::IsDarkMode());
    EXPECT_EQ(Water::GetBottleId(), 6);
    EXPECT_EQ(Water::GetCurrentBg(), 2);
    EXPECT_EQ(Water::GetRandBottle(6), 6);
    // 7 is not a valid bottle, so it falls back to 1.
    EXPECT_EQ(Water::GetRandBottle(7), 1);
}

TEST_F(WaterDataTest, ImpossibleValuesReadAsTheirDefaults) {
    // The current level is this value plus one, which would overflow an int.
    store.SetInt("KEY_WATER_MAX_COMPLETE_LEVEL", INT_MAX);
    store.SetString("KEY_WATER_LEVEL_EXTRA_BOTTLE", "1,2000000000");
    store.SetInt("KEY_CURRENT_BOTTLE_ID", 7);
    EXPECT_EQ(Water::GetCurrentLevel(), 1);
    EXPECT_EQ(Water::GetExtraBottle(1), 0);
    EXPECT_EQ(Water::GetBottleId(), 1);
    // Each of the three bad values is reported once, besides reading as its default.
    EXPECT_EQ(log.errors.size(), 3U);
}

}  // namespace
}  // namespace GameWaterSort

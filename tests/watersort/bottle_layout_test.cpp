/*
 * Checks the pure geometry and colour rules of the bottle game, with no scene running. The number
 * of bottles sets rows and columns, their capacity helps to set the scale, and positions are then
 * centred row by row.
 */
#include "games/watersort/rules/bottle_layout.h"

#include <gtest/gtest.h>

#include "games/watersort/rules/utils_water.h"
#include "games/watersort/rules/water_theme_config.h"

namespace GameWaterSort {
namespace {

TEST(WaterLayout, ChoosesRowsAndScaleByCountAndCapacity) {
    // Counts the layout does not cover, here 0 and 17, fall back to two rows of five, with the
    // scale still following the capacity.
    const struct {
        int count, capacity;
        const char* expected;
    } cases[] = {
        {5, 7, "Row: 1,Col: 5,Scale: 1"},    {6, 4, "Row: 2,Col: 3,Scale: 1"},
        {7, 5, "Row: 2,Col: 4,Scale: 0.85"}, {10, 4, "Row: 2,Col: 5,Scale: 1"},
        {11, 4, "Row: 2,Col: 6,Scale: 0.8"}, {12, 6, "Row: 2,Col: 6,Scale: 0.78"},
        {13, 5, "Row: 2,Col: 7,Scale: 0.7"}, {16, 7, "Row: 2,Col: 8,Scale: 0.65"},
        {17, 4, "Row: 2,Col: 5,Scale: 1"},   {0, 7, "Row: 2,Col: 5,Scale: 0.7"},
    };
    for (const auto& [count, capacity, expected] : cases) {
        EXPECT_EQ(BottleLayout(count, capacity).ToString(), expected) << count;
    }
}

TEST(WaterLayout, CentresEachRowAndSpacesRowsByTheShape) {
    // Bottles stand 210 apart around the centre. Seven split into 4 and 3, so index 3 closes the
    // top row at 1.5 * 210 = 315, and index 4 opens the lower one at -210.
    const struct {
        int shape, index, count;
        Vec2 expected;
    } cases[] = {
        {1, 0, 5, {-420, 0}},    {1, 3, 7, {315, 290}},  {1, 4, 7, {-210, -290}},
        {1, 4, 8, {-315, -290}}, {6, 0, 6, {-210, 266}}, {0, 5, 6, {210, -290}},
    };
    for (const auto& [shape, index, count, expected] : cases) {
        EXPECT_EQ(UtilsWater::GetBottlePos(shape, 4, index, count), expected) << index << " of " << count;
    }
}

TEST(WaterPalette, IsWhiteOutsideItsIds) {
    EXPECT_EQ(WaterThemeConfig::GetWaterColor(1, 1), Rgba::FromHex(0xFCEA2B));
    EXPECT_EQ(WaterThemeConfig::GetWaterColor(2, 14), Rgba::FromHex(0x3F3F3F));
    EXPECT_EQ(WaterThemeConfig::GetWaterColor(1, 0), WHITE);
    EXPECT_EQ(WaterThemeConfig::GetWaterColor(1, 15), WHITE);
}

}  // namespace
}  // namespace GameWaterSort

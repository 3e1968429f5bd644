#pragma once

#include <array>
#include <string>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace GameWaterSort {

/// The geometry of one bottle shape. Positions are taken from the bottle's centre.
struct BottleConfig {
    int bottleId;
    /// The tilt at which the water reaches the lip, with 4, 3, 2, 1 and 0 units inside.
    std::array<float, 5> angleList4;
    /// How far the last unit's surface sinks as the bottle runs empty.
    float bottomShiftX;
    Vec2 maskPos;
    /// The right lip, as a fraction of the bottle's rectangle.
    Vec2 pivotPos;
    /// The height of one unit.
    float waterHeight;
    /// The lower end of the stream that fills the bottle.
    Vec2 shuizhuPos;
};

struct BottleTheme {
    int bid = 0;
    bool free = false;
    int price = 0;
};

struct BgTheme {
    int bid = 0;
    bool free = false;
    int price = 0;
};

namespace WaterThemeConfig {

inline constexpr std::array<BottleConfig, 6> BOTTLE_CONFIG{{
    {1, {24.6F, 68.1F, 77.8F, 81.5F, 90}, 55, {0, 0}, {0.956F, 0.869F}, 95, {0, -209.4F}},
    {2, {24.6F, 68.1F, 77.8F, 81.5F, 90}, 150, {0, -2}, {0.864F, 0.886F}, 95, {0, -214}},
    {3, {63.8F, 79, 83.3F, 85.1F, 100}, 130, {0.5F, 2}, {0.708F, 0.885F}, 90, {0, -204}},
    {4, {50.2F, 74.2F, 80.6F, 83.3F, 97}, 100, {-0.5F, 1}, {0.77F, 0.896F}, 90, {0, -212}},
    {5, {62.6F, 79.6F, 83.7F, 85.5F, 97.8F}, 120, {0, -2.5F}, {0.72F, 0.893F}, 90, {0, -215.5F}},
    {6, {67.2F, 81.3F, 84.6F, 86.2F, 98.7F}, 120, {0, -1}, {0.8F, 0.89F}, 83, {0, -216}},
}};

/// Colour id 1 comes first.
inline constexpr std::array WATER_COLORS_ARRAY{
    Rgba::FromHex(0xFCEA2B), Rgba::FromHex(0x61B2E4), Rgba::FromHex(0xD22F27), Rgba::FromHex(0x82C11E),
    Rgba::FromHex(0xF1881C), Rgba::FromHex(0xF247F4), Rgba::FromHex(0x755893), Rgba::FromHex(0x1E58AF),
    Rgba::FromHex(0xCCCCCC), Rgba::FromHex(0xC77170), Rgba::FromHex(0x318E5A), Rgba::FromHex(0xA57939),
    Rgba::FromHex(0xB399C8), Rgba::FromHex(0x3F3F3F),
};

inline constexpr std::array<BottleTheme, 6> BOTTLE_THEMES{
    {{1, true, 0}, {2, false, 200}, {3, false, 200}, {4, false, 200}, {5, false, 200}, {6, false, 200}}};
inline constexpr std::array<BgTheme, 2> BG_THEMES{{{1, true, 0}, {2, true, 0}}};

/// Every theme has the same palette. White for an id outside it.
Rgba GetWaterColor(int theme, int colorId);

/// A shape's outline; its other sprites add "_mask", "_inner" and "_outer" to this path.
std::string BottleSprite(int bid);
std::string BackgroundSprite(int bid);

}  // namespace WaterThemeConfig
}  // namespace GameWaterSort

/*
 * Maps colour ids to the palette and shape or background ids to sprite paths.
 */
#include "games/watersort/rules/water_theme_config.h"

namespace GameWaterSort::WaterThemeConfig {

Rgba GetWaterColor(int /*theme*/, int colorId) {
    // Ids start at 1: 14 reads index 13, while EMPTY_UNIT gives white.
    if (colorId < 1 || colorId > std::ssize(WATER_COLORS_ARRAY)) return WHITE;
    return WATER_COLORS_ARRAY.at(static_cast<std::size_t>(colorId - 1));
}

std::string BottleSprite(int bid) {
    return "Images/game_water/tube/" + std::to_string(bid);
}

std::string BackgroundSprite(int bid) {
    return "Images/bg/" + std::to_string(bid);
}

}  // namespace GameWaterSort::WaterThemeConfig

/*
 * Places a level's bottles on a grid centred on the layer's origin, and keeps the level override
 * in shared app state, where a caller can set it through the returned reference.
 */
#include "games/watersort/rules/utils_water.h"

#include "engine/core/app_state.h"
#include "games/watersort/rules/bottle_layout.h"
#include "games/watersort/rules/water_config.h"
#include "shell/core/number_text.h"

namespace GameWaterSort::UtilsWater {
namespace {

constexpr float COLUMN_PITCH = 210;
/// Between the full water of one row and the floor of the row above.
constexpr float ROW_GAP = 200;

struct LevelOverride {
    int level = 0;
};

// Four columns give -1.5, -0.5, 0.5 and 1.5, so a row is symmetrical about 0.
float StepsFromMiddle(int index, int count) {
    return static_cast<float>(index) - static_cast<float>(count - 1) / 2;
}

}  // namespace

int& playingLevel() {
    return AppState<LevelOverride>().level;
}

Vec2 GetBottlePos(int bottleID, int capacity, int index, int bottleCount) {
    const BottleLayout layout(bottleCount, capacity);
    const int row = index / layout.col;
    const int leftOver = bottleCount % layout.col;
    // With 4 columns, 7 bottles leave 3 for the last row, which are then centred at -210, 0 and
    // 210.
    const bool shortRow = layout.row > 1 && row == layout.row - 1 && leftOver != 0;
    const float rowPitch =
        WaterConfig::GetBottleConfig(bottleID).waterHeight * static_cast<float>(capacity) + ROW_GAP;
    // The minus sign puts row 0 at the top.
    return {StepsFromMiddle(index % layout.col, shortRow ? leftOver : layout.col) * COLUMN_PITCH,
            -StepsFromMiddle(row, layout.row) * rowPitch};
}

std::optional<std::vector<int>> ParseLevel(std::string_view levelStr) {
    return ParseIntList(levelStr);
}

}  // namespace GameWaterSort::UtilsWater

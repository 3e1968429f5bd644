/*
 * Works out the grid and the scale for a number of bottles: one row up to five, two rows beyond
 * that.
 */
#include "games/watersort/rules/bottle_layout.h"

#include <algorithm>

#include <fmt/core.h>

namespace GameWaterSort {
namespace {

constexpr int LONGEST_SINGLE_ROW = 5;

float ScaleForColumns(int columns) {
    switch (columns) {
        case 6:
            return 0.8F;
        case 7:
            return 0.7F;
        case 8:
            return 0.65F;
        default:
            return 1;
    }
}

float ScaleForTwoRowsOf(int capacity) {
    switch (capacity) {
        case 5:
            return 0.85F;
        case 6:
            return 0.78F;
        case 7:
            return 0.7F;
        default:
            return 1;
    }
}

}  // namespace

BottleLayout::BottleLayout(int bottleAmount, int capacity) : bottleCount(bottleAmount) {
    // A single row keeps the scale 1 at any capacity.
    if (bottleAmount >= 1 && bottleAmount <= LONGEST_SINGLE_ROW) {
        row = 1;
        col = bottleAmount;
        return;
    }
    // Rounds up, so 11 bottles get 6 columns. An amount outside 1 to MAX_BOTTLES keeps the default
    // 5.
    if (bottleAmount >= 1 && bottleAmount <= MAX_BOTTLES) col = (bottleAmount + 1) / 2;
    // The tighter limit wins: 11 bottles of capacity 6 get min(0.8, 0.78) = 0.78.
    scale = std::min(ScaleForColumns(col), ScaleForTwoRowsOf(capacity));
}

std::string BottleLayout::ToString() const {
    return fmt::format("Row: {},Col: {},Scale: {}", row, col, scale);
}

}  // namespace GameWaterSort

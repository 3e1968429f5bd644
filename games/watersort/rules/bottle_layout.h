#pragma once

#include <string>

namespace GameWaterSort {

/// The rows and columns that a number of bottles stands in, and the scale at which they fit the screen.
struct BottleLayout {
    /// The most bottles that have a layout of their own.
    static constexpr int MAX_BOTTLES = 16;

    int row = 2;
    /// Bottles in a full row.
    int col = 5;
    int bottleCount;
    float scale = 1;

    BottleLayout(int bottleAmount, int capacity);

    std::string ToString() const;
};

}  // namespace GameWaterSort

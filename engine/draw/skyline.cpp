/*
 * Packs rectangles into a square by tracking how deep each narrow column is filled. A new one goes
 * to the topmost place that fits, the leftmost of equals, and the room it covers above shallower
 * columns is lost.
 */
#include "engine/draw/skyline.h"

#include <algorithm>

namespace {

/// Narrower columns would waste less room, and take longer to search.
constexpr int COLUMN_WIDTH = 4;

}  // namespace

Skyline::Skyline(int side) : side(side), depths(static_cast<std::size_t>(side / COLUMN_WIDTH)) {}

std::optional<Skyline::Spot> Skyline::Take(int width, int height) {
    const int columns = (width + COLUMN_WIDTH - 1) / COLUMN_WIDTH;
    std::optional<Spot> best;
    for (auto first = depths.begin(); depths.end() - first >= columns; ++first) {
        // The deepest column decides: depths of 8, 0 and 4 give 8.
        const int y = *std::max_element(first, first + columns);
        if (y + height > side || (best && best->y <= y)) continue;
        best = Spot{static_cast<int>(first - depths.begin()) * COLUMN_WIDTH, y};
    }
    if (best) std::fill_n(depths.begin() + best->x / COLUMN_WIDTH, columns, best->y + height);
    return best;
}

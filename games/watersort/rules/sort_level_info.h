#pragma once

#include <string_view>
#include <vector>

namespace GameWaterSort {

/// Stands in a colour list where a bottle holds no water.
inline constexpr int EMPTY_UNIT = -1;

/// One level: its bottles and what they hold at the start.
struct SortLevelInfo {
    int level = 0;
    int capacity = 0;
    int bottleCount = 0;
    /// `capacity` entries a bottle, each bottle from the bottom up.
    std::vector<int> colorInfo;
    /// A bonus level: it has fewer than two spare bottles.
    bool challengeMode = false;

    SortLevelInfo() = default;
    /// Reads a line `n,capacity,bottles;c1,c2,...`, whose colours are numbers or letters (A is 1).
    /// Throws `std::invalid_argument`, with the reason, when the line is malformed.
    SortLevelInfo(int level, std::string_view levelStr);

    /// Appends empty units until every bottle has its entries.
    void FillEmpty();
    void AddEmptyBottles(int count);
    /// The entries of one bottle; those beyond the end of `colorInfo` are left out.
    std::vector<int> UnitsOf(int bottleIndex) const;
};

}  // namespace GameWaterSort

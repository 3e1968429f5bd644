#pragma once

#include <optional>
#include <string>

#include "games/watersort/rules/sort_level_info.h"

namespace GameWaterSort {

/// The packaged levels. One file of them is kept in memory at a time.
class WaterLevelConfig {
public:
    static constexpr int TOTAL_LEVEL = 4000;
    static constexpr int LEVEL_PER_FILE = 500;

    /// The nearest level that exists.
    static int ClampLevel(int level);
    /// A fresh record of the nearest level. When its line is missing or malformed: nothing, and the
    /// reason in the log.
    static std::optional<SortLevelInfo> GetLevelStr(int level);
    /// Replaces the lines in memory by those of the file that holds `level`.
    static void LoadLevelCache(int level);
    /// The resource path of the file that holds `level`.
    static std::string FileOf(int level);
};

}  // namespace GameWaterSort

/*
 * Turns a level number into a parsed level, reading its packaged file when the line is not in
 * memory. The lines live in shared app state, so a request from another file drops those held
 * before. Failures end in the log and an empty result, not in an exception for a malformed line.
 */
#include "games/watersort/rules/water_level_config.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/app_state.h"
#include "engine/host/log.h"
#include "engine/host/resources.h"
#include "shell/core/number_text.h"

namespace GameWaterSort {
namespace {

struct LoadedLines {
    std::map<int, std::string> levelCache;
};

int FileNumber(int level) {
    // Levels 1 to 500 are in file 0, and level 501 opens file 1.
    return (level - 1) / WaterLevelConfig::LEVEL_PER_FILE;
}

}  // namespace

int WaterLevelConfig::ClampLevel(int level) {
    return std::clamp(level, 1, TOTAL_LEVEL);
}

std::optional<SortLevelInfo> WaterLevelConfig::GetLevelStr(int level) {
    level = ClampLevel(level);
    const auto& levelCache = AppState<LoadedLines>().levelCache;
    if (!levelCache.contains(level)) LoadLevelCache(level);

    const auto line = levelCache.find(level);
    // Loading can still leave the level out, when the file cannot be read or has too few lines.
    if (line == levelCache.end()) {
        LogError(fmt::format("Level {} is missing from {}", level, FileOf(level)));
        return std::nullopt;
    }
    try {
        return SortLevelInfo(level, line->second);
    } catch (const std::invalid_argument& fault) {
        LogError(fmt::format("Level {} of {} is malformed: {}", level, FileOf(level), fault.what()));
        return std::nullopt;
    }
}

void WaterLevelConfig::LoadLevelCache(int level) {
    auto& levelCache = AppState<LoadedLines>().levelCache;
    // Cleared before reading, so after a failed read no lines remain and the next request tries
    // again.
    levelCache.clear();
    const std::optional<std::string> text = PackagedResources().Read(FileOf(level));
    if (!text) return;

    // A line feed at the file's end must not hide the first level of the next file.
    auto lines = SplitText(*text, "\n");
    if (lines.size() > LEVEL_PER_FILE) lines.resize(LEVEL_PER_FILE);
    int number = FileNumber(level) * LEVEL_PER_FILE;
    for (const std::string_view line : lines) {
        levelCache.emplace(++number, line);
    }
}

std::string WaterLevelConfig::FileOf(int level) {
    return fmt::format("Data/WaterSort/{}", FileNumber(level));
}

}  // namespace GameWaterSort

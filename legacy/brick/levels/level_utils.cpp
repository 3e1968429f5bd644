/*
 * Finds a level's file and section from its number, and reads it from the packaged resources or,
 * in edit mode, from the data folder. Saving reads the whole disk file, changes one section in
 * memory and replaces the file. The folder is shared through `AppState`, so it must be set before
 * any disk operation.
 */
#include "legacy/brick/levels/level_utils.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/core/app_state.h"
#include "engine/host/resources.h"
#include "legacy/brick/levels/level_file.h"
#include "legacy/brick/levels/whole_file.h"
#include "legacy/brick/model/board_config.h"
#include "shell/core/user_data.h"

namespace LevelUtils {
namespace {

// One rectangle at row 5, column 5, that takes 100 hits, with 50 balls.
constexpr const char* MISSING_PACKAGED_LEVEL = "1;50;5,5,1,100,0";
constexpr int NEW_LEVEL_BALLS = 50;

struct Editor {
    std::filesystem::path dataFolder;
};

std::filesystem::path DiskPath(int level) {
    const std::filesystem::path& folder = AppState<Editor>().dataFolder;
    // Without this check an empty folder would make the path relative to the working directory.
    if (folder.empty()) throw LevelError("no data folder has been set");
    return folder / (GetFileName(level) + ".bytes");
}

std::optional<std::string> FindOnDisk(int level) {
    return FindLevelText(ReadWholeFile(DiskPath(level)), GetSectionName(level));
}

std::optional<std::string> FindPackaged(int level) {
    // A resource that is not there is treated as an empty file, so its levels count as missing.
    const std::string file = PackagedResources().Read("Data/" + GetFileName(level)).value_or("");
    return FindLevelText(file, GetSectionName(level));
}

}  // namespace

std::string GetFileName(int level) {
    // Levels count from 1: 1 to 30 give file 0, and 31 gives file 1. The wider type keeps the
    // subtraction from overflowing for the lowest int.
    return FILE_PREFIX + std::to_string((std::int64_t{level} - 1) / LEVEL_PER_CFG);
}

std::string GetSectionName(int level) {
    return "Level" + std::to_string(level);
}

LevelInfo ParseLevelInfo(std::string_view levelStr) {
    return LevelInfo::Parse(levelStr);
}

LevelInfo GetLevelInfo(int level) {
    if (!BoardConfig::EDIT_MODE())
        return ParseLevelInfo(FindPackaged(level).value_or(MISSING_PACKAGED_LEVEL));
    const std::optional<std::string> text = FindOnDisk(level);
    // Unlike the packaged fallback, a new level keeps the number that was asked for.
    return text ? ParseLevelInfo(*text) : LevelInfo{level, NEW_LEVEL_BALLS};
}

LevelInfo GetPlayingLevelInfo() {
    return GetLevelInfo(UserData::GetPlayingLevel());
}

void SetDataFolder(std::filesystem::path folder) {
    AppState<Editor>().dataFolder = std::move(folder);
}

void SaveLevelInfo(int level, std::string_view levelInfo) {
    const std::filesystem::path path = DiskPath(level);
    // The text is stored as given, without being parsed. A missing file reads as empty, so the
    // first save creates it.
    ReplaceWholeFile(path, WithLevelText(ReadWholeFile(path), GetSectionName(level), levelInfo));
}

std::string GetLevelFromDisk(int level) {
    return FindOnDisk(level).value_or("");
}

// A stored empty text counts as empty too, but a damaged file throws.
bool IsLevelEmptyOnDisk(int level) {
    return GetLevelFromDisk(level).empty();
}

}  // namespace LevelUtils

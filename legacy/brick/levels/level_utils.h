#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "legacy/brick/levels/level_error.h"
#include "legacy/brick/levels/level_info.h"

/// Reads levels from the packaged files, and reads and writes the editor's in the data folder.
/// Whatever is damaged, or cannot be read or written, throws `LevelError`.
namespace LevelUtils {

inline constexpr int LEVEL_PER_CFG = 30;
inline constexpr const char* FILE_PREFIX = "ImageConfig";

/// The name, without an ending, of the file that holds a level.
std::string GetFileName(int level);
std::string GetSectionName(int level);

LevelInfo ParseLevelInfo(std::string_view levelStr);
/// A level that is missing reads as a level 1 of one brick, or in edit mode as an empty board.
LevelInfo GetLevelInfo(int level);
LevelInfo GetPlayingLevelInfo();

/// Edit mode and the operations below need this first.
void SetDataFolder(std::filesystem::path folder);
/// Keeps the file's other levels. When it fails, the file is as it was.
void SaveLevelInfo(int level, std::string_view levelInfo);
/// Empty for a level that is missing.
std::string GetLevelFromDisk(int level);
bool IsLevelEmptyOnDisk(int level);

}  // namespace LevelUtils

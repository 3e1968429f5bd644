#pragma once

#include <map>
#include <string>

namespace GameWaterSort {

/// The text of every level file by its resource path, the same on every run and machine.
///
/// Each level is proved solvable without the extra bottle. None repeats another, even with its
/// bottles reordered, and none starts with a finished bottle.
std::map<std::string, std::string> GenerateLevelFiles();

}  // namespace GameWaterSort

#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text of a level file: INI, with one section a level, whose key "Content" holds the compressed
// level text. Both functions throw `LevelError`.

/// The level text of a section; nothing when the file has none.
std::optional<std::string> FindLevelText(const std::string& file, const std::string& section);

/// The file with one section's level text added or replaced, and its other levels as they were.
std::string WithLevelText(const std::string& file, const std::string& section, std::string_view text);

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Level files on disk. Both functions throw `LevelError`.

/// Empty for a file that does not exist; one that exists but cannot be read is an error.
std::string ReadWholeFile(const std::filesystem::path& path);

/// Replaces the file in one step, so that a failure or a kill leaves the old one whole.
void ReplaceWholeFile(const std::filesystem::path& path, std::string_view content);

#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

/// A resource folder of a test's own, for level files that are small, odd or missing.
class LevelFolder {
public:
    LevelFolder() { std::filesystem::create_directories(path / "Data/WaterSort"); }
    LevelFolder(const LevelFolder&) = delete;
    LevelFolder& operator=(const LevelFolder&) = delete;
    ~LevelFolder() { std::filesystem::remove_all(path); }

    const std::filesystem::path& Path() const { return path; }
    void Write(int file, const std::string& text) const {
        std::ofstream(path / "Data/WaterSort" / std::to_string(file), std::ios::binary) << text;
    }

private:
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("rimfall-levels-" + std::to_string(getpid()));
};

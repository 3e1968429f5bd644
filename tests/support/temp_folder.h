/*
 * Creates a uniquely named folder in the system's temporary directory and deletes it in the
 * destructor.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/require.h"

/// A fresh folder that is removed with all in it.
class TempFolder {
public:
    TempFolder() {
        // `mkdtemp` writes the real name over the six X's in this string, so the path is taken
        // from it afterwards.
        std::string pattern = std::filesystem::temp_directory_path() / "rimfall-XXXXXX";
        Require(mkdtemp(pattern.data()) != nullptr, "a temporary folder could not be made");
        path = pattern;
    }
    // A copy would delete the same folder when it dies.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path& Path() const { return path; }

    /// Makes the folders on the way, too.
    void Write(const std::string& name, const std::string& content) const {
        std::filesystem::create_directories((path / name).parent_path());
        std::ofstream(path / name, std::ios::binary) << content;
    }

private:
    std::filesystem::path path;
};

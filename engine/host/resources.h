#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// The files packaged with the app, by their path below the resource folder.
class Resources {
public:
    explicit Resources(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// The `resources` folder beside the running program, whatever the working folder.
    static Resources BesideProgram();

    const std::filesystem::path& Folder() const { return folder; }
    /// Nothing when the file cannot be read, or when the path leads out of the folder.
    std::optional<std::string> Read(const std::string& path) const;
    /// The names, without their endings, of the files in a folder; sorted.
    std::vector<std::string> List(const std::string& path) const;

private:
    std::filesystem::path folder;
};

/// The running app's resources.
const Resources& PackagedResources();

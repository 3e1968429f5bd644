#pragma once

#include <filesystem>
#include <string>

/// An empty folder for one test, removed with all in it when the test ends.
class ScratchFolder {
public:
    struct Outcome {
        int status = 0;
        /// Standard output; standard error only where the script sends it there.
        std::string output;
    };

    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& Path() const { return path; }
    void Write(const std::string& name, const std::string& content) const;
    std::string Read(const std::string& name) const;

    /// Runs a shell script here, with the built programs on its path, this folder for the player's
    /// data, and neither a display nor a speaker.
    Outcome Run(const std::string& script) const;

private:
    std::filesystem::path path;
};

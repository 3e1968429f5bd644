/*
 * Locates the resource folder and reads or lists what lies below it.
 */
#include "engine/host/resources.h"

#include <algorithm>
#include <fstream>

#include "engine/engine.h"

namespace fs = std::filesystem;

Resources Resources::BesideProgram() {
    // This Linux link names the running program. If it cannot be read the path is empty, and the
    // folder becomes "resources" below the working folder.
    std::error_code ignored;
    return Resources(fs::read_symlink("/proc/self/exe", ignored).parent_path() / "resources");
}

std::optional<std::string> Resources::Read(const std::string& path) const {
    // Normalising comes first, so that "a/../../b" shows itself as "../b" and is refused, while
    // "a/../b" is simply "b".
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;

    std::error_code error;
    const auto size = fs::file_size(folder / relative, error);
    if (error) return std::nullopt;

    std::string content(size, '\0');
    std::ifstream file(folder / relative, std::ios::binary);
    // Fails too when the file has become shorter than the size just taken.
    if (!file.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

std::vector<std::string> Resources::List(const std::string& path) const {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder / path, ignored)) {
        if (entry.is_regular_file(ignored)) names.push_back(entry.path().stem());
    }
    std::ranges::sort(names);
    return names;
}

const Resources& PackagedResources() {
    return Engine::Current().Host().resources;
}

/*
 * Reads a file into memory, and replaces one by writing a draft beside it, forcing that to disk
 * and renaming it over the target. Inside, failures travel as error codes, until `Refuse` turns
 * them into a `LevelError`.
 */
#include "legacy/brick/levels/whole_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <system_error>

#include <fmt/core.h>
#include <unistd.h>

#include "legacy/brick/levels/level_error.h"

namespace {

/// More than a file of levels of the greatest length takes.
constexpr std::uintmax_t LARGEST_FILE = std::uintmax_t{64} << 20U;

[[noreturn]] void Refuse(std::string_view action, const std::filesystem::path& path, std::error_code reason) {
    throw LevelError(fmt::format("cannot {} {}: {}", action, path.string(), reason.message()));
}

// Call it straight after the failure, since a later library call may change `errno`.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteDurably(const std::filesystem::path& path, std::string_view content) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return LastError();
    // The order matters: the data goes to the stream's buffer, then to the system, then to the
    // disk. The chain stops at the first failure, so `errno` belongs to that step.
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    const std::error_code error = written ? std::error_code{} : LastError();
    // The file is closed in either case, but a failed close is reported only when nothing failed
    // earlier.
    return std::fclose(file) != 0 && !error ? LastError() : error;
}

}  // namespace

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error == std::errc::no_such_file_or_directory) return "";
    // If other errors also read as empty, a save could drop the file's other levels.
    if (error) Refuse("read", path, error);
    if (size > LARGEST_FILE) Refuse("read", path, std::make_error_code(std::errc::file_too_large));

    std::string content(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // Reading fewer bytes than the measured size fails, as when the file shrinks in between.
    if (!file.read(content.data(), static_cast<std::streamsize>(size))) {
        Refuse("read", path, std::make_error_code(std::errc::io_error));
    }
    return content;
}

void ReplaceWholeFile(const std::filesystem::path& path, std::string_view content) {
    // Staying in the same folder keeps both names on one file system, which the rename needs.
    const std::filesystem::path draft = path.string() + ".new";
    std::error_code error = WriteDurably(draft, content);
    if (!error) std::filesystem::rename(draft, path, error);
    if (!error) return;
    // A separate code keeps a failed clean-up from hiding the first error.
    std::error_code ignored;
    std::filesystem::remove(draft, ignored);
    Refuse("write", path, error);
}

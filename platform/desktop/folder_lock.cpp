/*
 * Claims a folder for this process by holding an exclusive flock on a file named lock until the
 * destructor closes its descriptor.
 */
#include "platform/desktop/folder_lock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/desktop/desktop_error.h"

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code reportedByOpen;
    // A folder that could not be made makes open fail, and that gives the reason.
    std::filesystem::create_directories(folder, reportedByOpen);
    descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;

    // close may change errno, so the reason is copied first.
    const int reason = errno;
    if (descriptor >= 0) close(descriptor);
    if (reason == EWOULDBLOCK) {
        throw DesktopError(fmt::format("another copy is already running on the data in {}", folder.string()));
    }
    throw DesktopError(
        fmt::format("cannot use the data folder {} ({})", folder.string(), std::strerror(reason)));
}

FolderLock::~FolderLock() {
    close(descriptor);
}

#pragma once

#include <filesystem>

/// Keeps every other copy of the app out of a data folder. The system lifts the lock when the
/// process ends, however it ends, so it is never stale.
class FolderLock {
public:
    /// Makes the folder if need be. Throws a `DesktopError` when it is taken or cannot be opened.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor = -1;
};

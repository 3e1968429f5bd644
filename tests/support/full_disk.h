/*
 * Imitates a full disk by lowering the process's file size limit, and puts the old limit back at
 * the end.
 */
#pragma once

#include <csignal>

#include <sys/resource.h>

/// While one exists, no file can grow beyond `bytes`.
class FullDisk {
public:
    // With SIGXFSZ ignored, a write beyond the limit fails with an error instead of ending the
    // process.
    explicit FullDisk(rlim_t bytes) : previousHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &previous);
        // The hard limit stays as it was, since an ordinary process could not raise it again.
        const rlimit limit{bytes, previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    void (*previousHandler)(int);
    rlimit previous{};
};

#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

/// A program that runs for as long as this object lives, and what the kernel knows of it.
class ChildProcess {
public:
    /// `settings` are "NAME=value", and take the place of our own. All output goes to `log`.
    ChildProcess(std::vector<std::string> command, std::vector<std::string> settings,
                 const std::filesystem::path& log);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// The most that was ever resident, its share of the libraries included.
    double PeakMegabytes() const;
    /// Of all its threads, so far.
    double CpuSeconds() const;

private:
    pid_t id = 0;
};

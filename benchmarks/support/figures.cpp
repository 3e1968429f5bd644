/*
 * Reads clocks and the kernel's status files for the benchmarks, and reduces series of figures to
 * one. A reading that cannot be had is an error, not a zero.
 */
#include "benchmarks/support/figures.h"

#include <algorithm>
#include <fstream>
#include <string>

#include <fmt/core.h>

#include "engine/core/require.h"

double Median(std::vector<double> figures) {
    Require(!figures.empty(), "nothing was measured");
    std::ranges::sort(figures);
    // For an even count this is the upper of the middle two: of 1, 2, 3 and 4 it takes index 2,
    // the 3.
    return figures[figures.size() / 2];
}

double SecondsOn(clockid_t clock) {
    timespec time{};
    Require(clock_gettime(clock, &time) == 0, "cannot read a clock");
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double Milliseconds(const std::function<void()>& work) {
    const double start = SecondsOn(CLOCK_MONOTONIC);
    work();
    return (SecondsOn(CLOCK_MONOTONIC) - start) * 1000;
}

double StatusMegabytes(pid_t process, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    // Stops at the word that begins with the field's name, such as "VmHWM:", so that the next
    // thing read is its number.
    for (std::string word; status >> word && !word.starts_with(field);) {
    }
    double kibibytes = 0;
    Require(static_cast<bool>(status >> kibibytes), "the program has ended");
    // The file counts in units of 1024 bytes: 50000 becomes 51.2.
    return kibibytes * 1024 / 1e6;
}

#pragma once

#include <chrono>

using UtcTime = std::chrono::system_clock::time_point;

/// The wall clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual UtcTime Now() const = 0;
};

class SystemClock final : public Clock {
public:
    UtcTime Now() const override { return std::chrono::system_clock::now(); }
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    /// Noon, so that a run of some hours does not meet midnight by accident.
    static constexpr UtcTime DEFAULT_START =
        std::chrono::sys_days{std::chrono::year{2026} / 1 / 15} + std::chrono::hours{12};

    UtcTime Now() const override { return now; }
    void Advance(double seconds) {
        now += std::chrono::round<UtcTime::duration>(std::chrono::duration<double>(seconds));
    }

private:
    UtcTime now = DEFAULT_START;
};

/// The time on the running app's clock.
UtcTime UtcNow();

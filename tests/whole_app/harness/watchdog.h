#pragma once

#include <functional>
#include <map>
#include <string>

#include "tools/playtest/playtest.h"

/// Checks after every frame what must hold whatever a player does, and throws an `AppFault` out of
/// the step that broke it: no error in the log, no debt, and no best score or level that falls.
class Watchdog {
public:
    /// What a test has brought about on purpose.
    struct Excuses {
        /// A key whose value is not to be relied on.
        std::string key{};
        std::function<bool(const std::string& line)> error{};
    };

    Watchdog(Playtest& app, Excuses excuses);
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog() { app.SetFrameRunner({}); }

    /// Has `call` made after each frame that passes the checks.
    void AfterEachFrame(std::function<void()> call) { afterFrame = std::move(call); }
    /// Checks that the store holds only keys of `AllStoredKeys`.
    void CheckKeys() const;

private:
    void CheckLog();
    void CheckCoins() const;
    void CheckRecords();

    Playtest& app;
    Excuses excuses;
    std::map<std::string, int> records;
    std::function<void()> afterFrame;
};

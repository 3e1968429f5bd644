#pragma once

#include <csignal>

/// While one exists, SIGTERM and SIGINT ask for a clean quit instead of ending the process.
class QuitSignals {
public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

    bool Received() const;

private:
    using Handler = void (*)(int);

    Handler previousTerminate;
    Handler previousInterrupt;
};

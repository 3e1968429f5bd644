#include "platform/desktop/quit_signals.h"

#include <atomic>

namespace {

/// A signal handler can reach nothing but a global.
std::atomic<bool> received{false};

void OnSignal(int /*number*/) {
    received = true;
}

}  // namespace

QuitSignals::QuitSignals()
    : previousTerminate(std::signal(SIGTERM, OnSignal)), previousInterrupt(std::signal(SIGINT, OnSignal)) {}

QuitSignals::~QuitSignals() {
    std::signal(SIGTERM, previousTerminate);
    std::signal(SIGINT, previousInterrupt);
    received = false;
}

bool QuitSignals::Received() const {
    return received;
}

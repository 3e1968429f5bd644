/*
 * Sends each line to the running engine's sink, or to standard error when there is none, so code
 * outside an engine's life can log too.
 */
#include "engine/host/log.h"

#include <iostream>

#include "engine/engine.h"

namespace {

void Log(LogLevel level, std::string_view line) {
    if (Engine::IsRunning()) {
        Engine::Current().Host().log.Write(level, line);
    } else {
        StandardErrorLog().Write(level, line);
    }
}

}  // namespace

void StandardErrorLog::Write(LogLevel level, std::string_view line) {
    // Debug lines get no prefix.
    std::cerr << (level == LogLevel::ERROR ? "error: " : "") << line << '\n';
}

void LogDebug(std::string_view line) {
    Log(LogLevel::DEBUG, line);
}

void LogError(std::string_view line) {
    Log(LogLevel::ERROR, line);
}

#pragma once

#include <string_view>

enum class LogLevel { DEBUG, ERROR };

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

class StandardErrorLog final : public LogSink {
public:
    void Write(LogLevel level, std::string_view line) override;
};

/// These write to the running app's log, or to standard error when no app runs.
void LogDebug(std::string_view line);
void LogError(std::string_view line);

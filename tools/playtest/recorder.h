#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/host/audio_output.h"
#include "engine/host/log.h"

/// Keeps what the app plays and logs, and passes it on to the real outputs that it has been given.
struct Recorder final : AudioOutput, LogSink {
    /// Resource paths, such as "Audios/click".
    std::vector<std::string> sounds;
    std::vector<std::string> debugLines;
    std::vector<std::string> errorLines;
    std::unique_ptr<AudioOutput> speaker;
    std::unique_ptr<LogSink> echo;

    void Play(const std::string& path) override {
        sounds.push_back(path);
        if (speaker) speaker->Play(path);
    }

    void Write(LogLevel level, std::string_view line) override {
        (level == LogLevel::ERROR ? errorLines : debugLines).emplace_back(line);
        if (echo) echo->Write(level, line);
    }
};

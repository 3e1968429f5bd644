/*
 * Stands between an app and its outputs: a call is first added to a list, in call order, and then
 * forwarded if the matching real output is set.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/audio_output.h"
#include "engine/host/log.h"
#include "platform/desktop/stand_ins/desktop_device.h"

/// Keeps what the app plays, logs, copies and opens, and passes it on to the real outputs that it has been
/// given.
struct Recorder final : AudioOutput, LogSink {
    /// Resource paths, such as "Audios/click".
    std::vector<std::string> sounds;
    std::vector<std::string> debugLines;
    std::vector<std::string> errorLines;
    std::vector<std::string> copiedTexts;
    std::vector<std::string> openedUrls;
    std::unique_ptr<AudioOutput> speaker;
    std::unique_ptr<LogSink> echo;
    std::optional<DesktopLinks> systemLinks;

    void Play(const std::string& path) override {
        sounds.push_back(path);
        if (speaker) speaker->Play(path);
    }

    // Levels other than ERROR share debugLines. The text is copied, since the view need not
    // outlive the call.
    void Write(LogLevel level, std::string_view line) override {
        (level == LogLevel::ERROR ? errorLines : debugLines).emplace_back(line);
        if (echo) echo->Write(level, line);
    }

    // Both functions hold this recorder's address, so it must outlive them and stay in place. They
    // look at systemLinks when called, not when made; without it they return true.
    DesktopLinks Links() {
        return {.copyToClipboard =
                    [this](const std::string& text) {
                        copiedTexts.push_back(text);
                        return !systemLinks || systemLinks->copyToClipboard(text);
                    },
                .openUrl =
                    [this](const std::string& url) {
                        openedUrls.push_back(url);
                        return !systemLinks || systemLinks->openUrl(url);
                    }};
    }
};

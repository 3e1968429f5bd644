#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/host/audio_output.h"
#include "engine/host/clock.h"
#include "engine/host/key_value_store.h"
#include "engine/host/log.h"
#include "engine/host/random.h"
#include "engine/host/resources.h"

struct RecordedLog final : LogSink {
    std::vector<std::string> debug;
    std::vector<std::string> errors;

    void Write(LogLevel level, std::string_view line) override {
        (level == LogLevel::ERROR ? errors : debug).emplace_back(line);
    }
};

struct RecordedAudio final : AudioOutput {
    std::vector<std::string> played;

    void Play(const std::string& path) override { played.push_back(path); }
};

/// A bare engine with an empty scene, a store in memory and a clock that moves with the frames.
class EngineFixture : public testing::Test {
protected:
    EngineFixture() { Relaunch(); }

    /// Ends the engine and all process-wide state, and starts anew on the same store.
    void Relaunch(Vec2 screenPixels = Canvas::DESIGN_SIZE);
    void RunFrames(int count);
    void Wait(double seconds);
    /// Presses and releases, one frame each.
    void Tap(Vec2 position);
    Canvas& Scene() { return engine->SceneCanvas(); }

    ManualClock clock;
    Random random{1};
    KeyValueStore store;
    Resources resources = Resources::BesideProgram();
    RecordedAudio audio;
    RecordedLog log;
    std::optional<Engine> engine;
};

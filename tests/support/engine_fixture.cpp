/*
 * Moves the clock by one fixed step per frame, so that a test's seconds are simulated and do not
 * depend on the machine's speed.
 */
#include "tests/support/engine_fixture.h"

#include <cmath>

void EngineFixture::Relaunch(Vec2 screenPixels) {
    // `emplace` destroys the old engine before it builds the new one.
    engine.emplace(EngineHost{clock, random, store, resources, audio, log, screenPixels});
}

void EngineFixture::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        clock.Advance(Engine::FRAME_SECONDS);
        engine->RunFrame();
    }
}

void EngineFixture::Wait(double seconds) {
    // Rounded, because a quotient of 59.999 has to give 60 frames, not 59.
    RunFrames(static_cast<int>(std::lround(seconds / Engine::FRAME_SECONDS)));
}

void EngineFixture::Tap(Vec2 position) {
    engine->GetInput().PointerDown(position);
    RunFrames(1);
    engine->GetInput().PointerUp();
    RunFrames(1);
}

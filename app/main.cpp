/*
 * Runs the app on the desktop: Run builds the parts of the host, lends them to an App and drives
 * its engine in real time, and main turns an exception into a message and an exit code.
 */
#include <cstdlib>
#include <exception>
#include <iostream>
#include <random>

#include "app/app.h"
#include "app/leaderboards.h"
#include "engine/host/clock.h"
#include "engine/host/log.h"
#include "engine/host/random.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/main_loop.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/quit_signals.h"
#include "platform/desktop/sqlite_store.h"
#include "platform/desktop/stand_ins/desktop_phone.h"
#include "platform/desktop/system_links.h"
#include "platform/desktop/window.h"

namespace {

void Run() {
    constexpr Vec2 SCREEN = Canvas::DESIGN_SIZE;

    const QuitSignals signals;
    StandardErrorLog log;
    const Resources resources = FindResources();
    SqliteStore storeFile(FindDataFolder(), log);
    KeyValueStore store(storeFile);
    Window window(resources, SCREEN);
    MixerAudio audio(resources);
    const SystemClock clock;
    Random random(std::random_device{}());
    DesktopPhone phone(AdMode::SHOW, SystemLinks(), LeaderboardTitles());

    // Declared last and so destroyed first, while the store, audio, log and phone that it was
    // given still exist.
    App app({clock, random, store, resources, audio, log, SCREEN}, phone.Parts());
    RunInRealTime(app.GetEngine(), window, signals, [&audio](double seconds) { audio.Advance(seconds); });
}

}  // namespace

int main() {
    // Catching here makes sure that the stack is unwound, so the destructors in Run do their work
    // even after a failure.
    try {
        Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "rimfall: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

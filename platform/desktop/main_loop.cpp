#include "platform/desktop/main_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/engine.h"
#include "platform/desktop/quit_signals.h"
#include "platform/desktop/window.h"

namespace {

using Steady = std::chrono::steady_clock;
using RealSeconds = std::chrono::duration<double>;

constexpr auto FRAME = std::chrono::round<Steady::duration>(RealSeconds(Engine::FRAME_SECONDS));
/// A signal is no event, so a wait for events must end now and then to look for one.
constexpr int BACKGROUND_WAIT_MILLISECONDS = 250;
/// Waking up is all that a still screen costs, so its frames are this far apart.
constexpr std::chrono::milliseconds NAP{80};
static_assert(RealSeconds(NAP + FRAME).count() < Engine::LONGEST_FRAME_SECONDS, "a nap must lose no time");
/// A per-frame update that moves something need not do so in every frame.
constexpr std::chrono::milliseconds STILL_BEFORE_NAP{250};

}  // namespace

void RunInRealTime(Engine& engine, Window& window, const QuitSignals& signals,
                   const std::function<void(double)>& beforeFrame) {
    Steady::time_point due = Steady::now();
    Steady::time_point lastFrame = due - FRAME;
    Steady::time_point lastStir = due;
    const auto runFrame = [&] {
        const Steady::time_point now = Steady::now();
        const double seconds = RealSeconds(now - std::exchange(lastFrame, now)).count();
        if (beforeFrame) beforeFrame(seconds);
        engine.RunFrame(seconds);
    };

    while (!signals.Received()) {
        window.DeliverEvents(engine);
        runFrame();
        if (engine.QuitRequested()) return;
        if (window.Present(engine)) lastStir = lastFrame;

        if (engine.IsInBackground()) {
            SDL_WaitEventTimeout(nullptr, BACKGROUND_WAIT_MILLISECONDS);
        } else if (lastFrame - lastStir < STILL_BEFORE_NAP || !engine.CanRestFor(RealSeconds(NAP).count())) {
            // Frames that were missed are dropped, not caught up with.
            due = std::max(due + FRAME, Steady::now());
            std::this_thread::sleep_until(due);
        } else if (SDL_WaitEventTimeout(nullptr, NAP.count()) != 0) {
            // The time before the event passes first, or what the event starts would begin with a jump.
            runFrame();
            due = lastStir = lastFrame;
        }
    }
}

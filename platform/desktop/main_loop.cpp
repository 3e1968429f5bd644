#include "platform/desktop/main_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/engine.h"
#include "platform/desktop/quit_signals.h"
#include "platform/desktop/window.h"

namespace {

using Steady = std::chrono::steady_clock;
using RealSeconds = std::chrono::duration<double>;

constexpr auto FRAME = std::chrono::round<Steady::duration>(RealSeconds(Engine::FRAME_SECONDS));
/// A signal is no event, so a wait for events must end now and then to look for one.
constexpr int BACKGROUND_WAIT_MILLISECONDS = 250;

}  // namespace

void RunInRealTime(Engine& engine, Window& window, const QuitSignals& signals,
                   const std::function<void(double)>& beforeFrame) {
    Steady::time_point due = Steady::now();
    Steady::time_point lastFrame = due - FRAME;
    while (!signals.Received()) {
        window.DeliverEvents(engine);
        const Steady::time_point now = Steady::now();
        const double seconds = RealSeconds(now - lastFrame).count();
        lastFrame = now;
        if (beforeFrame) beforeFrame(seconds);
        engine.RunFrame(seconds);
        if (engine.QuitRequested()) return;
        window.Present(engine);

        if (engine.IsInBackground()) {
            SDL_WaitEventTimeout(nullptr, BACKGROUND_WAIT_MILLISECONDS);
        } else {
            // Frames that were missed are dropped, not caught up with.
            due = std::max(due + FRAME, Steady::now());
            std::this_thread::sleep_until(due);
        }
    }
}

/*
 * Keeps the app covered by one screen at a time. `CoverApp` and `UncoverApp` change the shared
 * `Cover` flag only in posted calls, so covers and releases take effect in the order they were
 * asked for. Each granted cover needs a later `UncoverApp`, or all further requests are refused.
 */
#include "platform/desktop/stand_ins/covering_screen.h"

#include <utility>

#include "engine/engine.h"
#include "platform/desktop/stand_ins/look.h"

namespace {
struct Cover {
    bool taken = false;
};
}  // namespace

void CoverApp(std::function<void()> open, std::function<void()> refuse) {
    Engine::Current().Post([open = std::move(open), refuse = std::move(refuse)] {
        if (std::exchange(AppState<Cover>().taken, true)) {
            refuse();
            return;
        }
        Engine::Current().SetCovered(true);
        open();
    });
}

void UncoverApp(const std::function<void()>& report) {
    Engine::Current().Post([] {
        AppState<Cover>().taken = false;
        Engine::Current().SetCovered(false);
    });
    report();
}

CoveringScreen::CoveringScreen(const std::string& name, std::function<void()> onClosed)
    : Blocker(FullScreen(name)), onClosed(std::move(onClosed)) {
    Add<Image>(FullScreen("Ground"), "", StandInLook::GROUND);
    SetUpdating(true);
}

void CoveringScreen::OnUpdate() {
    if (Engine::Current().GetInput().BackPressed()) OnClickClose();
}

void CoveringScreen::CloseWith(const std::function<void()>& outcome) {
    if (!IsAlive()) return;
    // The outcome may be a member of this screen, so it is called before the screen is destroyed.
    UncoverApp(outcome);
    Destroy();
}

/*
 * Runs each frame in a fixed order: queued results, input, the game's steps or only the overlay's,
 * the freeing of dead nodes, and the store commit. A scene change is only noted in nextScene, and
 * ChangeSceneIfAsked carries it out between steps, so no scene is replaced while its own handler
 * is running. Two flags, background and covered, together decide whether the game stands still.
 */
#include "engine/engine.h"

#include <algorithm>
#include <utility>

#include "engine/host/key_value_store.h"

namespace {

// The one global: everything else that is process-wide hangs from it.
Engine* current = nullptr;

/// The match under which the whole design size shows, until a scene asks for another.
ScreenMatch MatchThatFits(Vec2 screenPixels) {
    // The cross product compares the two shapes: for a design of 100 by 200 and a screen of 100 by
    // 220 it is 22000 - 20000, so the narrower screen matches by width.
    return Cross(Canvas::DESIGN_SIZE, screenPixels) >= 0 ? ScreenMatch::WIDTH : ScreenMatch::HEIGHT;
}

}  // namespace

Engine::Engine(const EngineHost& host)
    : host(host), viewSize(Canvas::SizeFor(host.screenPixels, MatchThatFits(host.screenPixels))) {
    Require(current == nullptr, "only one engine can run at a time");
    // Set before the tree is planted, so that code run by the new nodes can reach the engine.
    current = this;
    tree.Plant();
    persistent = Root().Add(FullScreen("Persistent"));
    scene = Root().Add(FullScreen(""));
    canvas = scene->Add<Canvas>();
    overlay = Root().Add(FullScreen("Overlay"));
}

Engine::~Engine() {
    // One of the results that still wait may be a reward that the player has just earned.
    for (const auto& result : std::exchange(posted, {})) {
        result();
    }
    tree.AnnounceQuit();
    // The scene goes first: its nodes may still need the services as they die.
    scene->Destroy();
    tree.Fell();
    scheduler.Clear();
    states = {};
    // Comes after the nodes and states are gone, so that their last writes are saved too.
    host.store.Checkpoint();
    // Cleared last: until then Current() works, and a failed save still reaches the host's log.
    current = nullptr;
}

Engine& Engine::Current() {
    Require(current != nullptr, "no engine is running");
    return *current;
}

bool Engine::IsRunning() {
    return current != nullptr;
}

void Engine::RunFrame(double realSeconds) {
    // A stall of 0.5 seconds counts as 0.1, and a clock that steps back counts as 0.
    frameSeconds = std::clamp(realSeconds, 0.0, LONGEST_FRAME_SECONDS);
    scheduler.BeginFrame();
    DeliverResultsAndInput();
    if (IsPaused()) {
        tree.RunFirstFrameHooks(*overlay);
        tree.RunUpdates(*overlay);
    } else {
        RunGameSteps();
    }
    tree.FreeTheDead();
    host.store.Commit();
}

bool Engine::CanRestFor(double realSeconds) const {
    if (!posted.empty()) return false;
    // Routines wait in game time: at a time scale of 0.5, one real second looks only half a second
    // ahead.
    return IsPaused() || (tweens.IsIdle() && !scheduler.IsAnythingDueWithin(realSeconds * timeScale));
}

void Engine::DeliverResultsAndInput() {
    ChangeSceneIfAsked();
    for (const auto& result : std::exchange(posted, {})) {
        result();
        ChangeSceneIfAsked();
    }
    input.BeginFrame();
    // The target is chosen anew for each event, since a handler may pause the game or change the
    // scene.
    while (input.DispatchNext(IsPaused() ? *overlay : Root())) {
        ChangeSceneIfAsked();
    }
}

void Engine::RunGameSteps() {
    const double gameSeconds = frameSeconds * timeScale;
    const auto runFirstFrameHooks = [this] {
        // A first-frame hook may itself ask for a scene, whose nodes then need their hooks run as
        // well.
        do {
            ChangeSceneIfAsked();
            tree.RunFirstFrameHooks(Root());
        } while (nextScene);
    };

    runFirstFrameHooks();
    tree.RunUpdates(Root());
    ChangeSceneIfAsked();
    scheduler.RunDue(gameSeconds);
    ChangeSceneIfAsked();
    tweens.Advance(gameSeconds, frameSeconds);
    // Catches nodes made by updates, routines or tweens, before the end-of-frame work sees them.
    runFirstFrameHooks();
    tree.RunDeferredDestructions();
    scheduler.RunEndOfFrame();
    runFirstFrameHooks();
}

void Engine::SetInBackground(bool value) {
    SetPauseReason(inBackground, value);
    // A phone may end an app in the background without a word.
    if (inBackground) host.store.Checkpoint();
}

void Engine::SetCovered(bool value) {
    SetPauseReason(covered, value);
}

void Engine::SetPauseReason(bool& reason, bool value) {
    if (reason == value) return;
    const bool wasPaused = IsPaused();
    reason = value;
    if (value) input.CancelPress();
    // Nodes hear only of a real change: going to the background while already covered announces
    // nothing.
    if (IsPaused() != wasPaused) tree.AnnouncePause(IsPaused());
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    sceneBuilders[name] = std::move(builder);
}

void Engine::LoadScene(const std::string& name) {
    Require(HasScene(name), "there is no scene named " + name);
    nextScene = name;
}

void Engine::LoadSceneAsync(const std::string& name) {
    // The name is checked when the result runs, not at this call.
    Post([this, name] { LoadScene(name); });
}

void Engine::ChangeSceneIfAsked() {
    while (nextScene) {
        // The request is cleared before the builder runs, so that one made by the builder survives
        // and the loop serves it.
        const std::string name = *std::exchange(nextScene, std::nullopt);
        scene->Destroy();
        scene = Root().Add(FullScreen(name));
        // The new scene was added after the overlay and would otherwise be drawn over it.
        overlay->BringToFront();
        canvas = scene->Add<Canvas>();
        sceneBuilders.at(name)(*canvas);
    }
}

void Engine::SetViewSize(Vec2 size) {
    viewSize = size;
    Root().SetSize(size);
    for (const auto& layer : Root().Children()) {
        layer->SetSize(size);
    }
}

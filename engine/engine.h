#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/app_state.h"
#include "engine/motion/scheduler.h"
#include "engine/motion/tween_player.h"
#include "engine/scene/canvas.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/input.h"

class AudioOutput;
class Clock;
class KeyValueStore;
class LogSink;
class Random;
class Resources;

/// What the engine is handed by whoever runs it. All of it must outlive the engine.
struct EngineHost {
    const Clock& clock;
    Random& random;
    KeyValueStore& store;
    const Resources& resources;
    AudioOutput& audio;
    LogSink& log;
    /// The logical screen, fixed for the engine's life.
    Vec2 screenPixels;
};

/// Runs the frames of one launch, and owns its nodes and process-wide state. One exists at a time.
///
/// The root has three children, drawn in this order: what survives scene changes, the scene, and
/// the overlay on which the platform shows its own screens.
class Engine {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;
    /// A stall never counts for more than this.
    static constexpr double LONGEST_FRAME_SECONDS = 0.1;

    explicit Engine(const EngineHost& host);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Quits: delivers the queued results, tells the nodes, destroys them, and makes the store durable.
    ~Engine();

    static Engine& Current();
    static bool IsRunning();

    /// One frame, up to and including the store commit. The host draws after it.
    void RunFrame(double realSeconds = FRAME_SECONDS);
    /// Queues a result of the platform for the start of the next frame.
    void Post(std::function<void()> result) { posted.push_back(std::move(result)); }
    /// Whether no result, tween or routine needs a frame for so long. Per-frame updates do not count.
    bool CanRestFor(double realSeconds) const;

    // Life cycle

    /// While in the background or covered the app is paused: the game stands still, and only posted
    /// results and the overlay's input and updates run. The nodes hear of a change at once, so call
    /// these between frames or from a posted result.
    void SetInBackground(bool value);
    /// Covered by a full-screen advert, or another screen of the platform's.
    void SetCovered(bool value);
    bool IsInBackground() const { return inBackground; }
    bool IsPaused() const { return inBackground || covered; }

    /// Asks the host to end the app after this frame.
    void Quit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    // Scenes

    using SceneBuilder = std::function<void(Canvas&)>;
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return sceneBuilders.contains(name); }
    /// Replaces the scene as soon as the running handler or step of the frame has returned.
    void LoadScene(const std::string& name);
    /// Replaces the scene at the start of the next frame.
    void LoadSceneAsync(const std::string& name);
    /// Empty before the first scene.
    const std::string& SceneName() const { return scene->Name(); }

    Node& Root() const { return tree.Root(); }
    Node& Persistent() const { return *persistent; }
    Canvas& SceneCanvas() const { return *canvas; }
    Node& Overlay() const { return *overlay; }
    /// The screen in design units.
    Vec2 ViewSize() const { return viewSize; }
    void SetViewSize(Vec2 size);

    // Time

    /// This frame's game time, which the time scale stretches, and its real time.
    float DeltaTime() const { return static_cast<float>(frameSeconds * timeScale); }
    float UnscaledDeltaTime() const { return static_cast<float>(frameSeconds); }
    void SetTimeScale(float value) { timeScale = value; }

    // Parts

    const EngineHost& Host() const { return host; }
    Input& GetInput() { return input; }
    SceneTree& Tree() { return tree; }
    Scheduler& GetScheduler() { return scheduler; }
    TweenPlayer& GetTweenPlayer() { return tweens; }
    StateRegistry& States() { return states; }

private:
    void DeliverResultsAndInput();
    void RunGameSteps();
    void ChangeSceneIfAsked();
    void SetPauseReason(bool& reason, bool value);

    EngineHost host;
    StateRegistry states;
    SceneTree tree;
    Scheduler scheduler;
    TweenPlayer tweens;
    Input input;
    std::vector<std::function<void()>> posted;

    std::map<std::string, SceneBuilder> sceneBuilders;
    std::optional<std::string> nextScene;
    Handle<Node> persistent;
    Handle<Node> scene;
    Handle<Canvas> canvas;
    Handle<Node> overlay;
    Vec2 viewSize;

    double frameSeconds = 0;
    float timeScale = 1;
    bool inBackground = false;
    bool covered = false;
    bool quitRequested = false;
};

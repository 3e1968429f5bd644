#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/draw/backend.h"
#include "engine/engine.h"
#include "engine/host/clock.h"
#include "engine/host/key_value_store.h"
#include "engine/host/random.h"
#include "engine/host/resources.h"
#include "platform/desktop/stand_ins/ad_mode.h"
#include "tools/playtest/options.h"
#include "tools/playtest/playtest_error.h"
#include "tools/playtest/recorder.h"

class App;
class Camera;
class DesktopPhone;
class Window;

/// Drives the real app on a virtual clock, at full speed. The same seed and steps give the same run.
///
/// A path is names joined by '/'; each is the first active descendant so named, breadth first,
/// from the engine's root. A step that cannot be taken throws a `PlaytestError`.
class Playtest {
public:
    /// Throws a `DesktopError` when the resources, the data folder or the display cannot be had.
    explicit Playtest(const PlaytestOptions& options = {});
    Playtest(const Playtest&) = delete;
    Playtest& operator=(const Playtest&) = delete;
    ~Playtest();

    // Life cycle

    /// Ends the running app and starts a new one on the same store. A cold start runs one frame;
    /// with a `scene`, frames run until that has had its first, with its restore flag set.
    void Launch(const std::string& scene = "");
    /// Ends the app as a quit does. An app that quits by itself is stopped after that frame.
    void Stop();
    bool IsRunning() const { return app != nullptr; }
    /// For the launches from now on.
    void SetScreen(Vec2 pixels) { screenPixels = pixels; }
    /// For the launches from now on; `AdMode::NONE` at first.
    void SetAds(AdMode mode) { adMode = mode; }

    // Each of these takes one frame.
    void Back();
    void Background();
    void Foreground();

    // Time

    void RunFrames(int count);
    /// From now on `runner` is called in place of the engine's `RunFrame`, which it must call once.
    /// An empty one ends that.
    void SetFrameRunner(std::function<void(Engine&)> runner) { frameRunner = std::move(runner); }
    void Wait(double seconds);
    /// Moves the wall clock, either way, without running frames.
    void AdvanceClock(double seconds);
    /// The real time that each frame takes from now on, as on a slow or stalling machine.
    void SetFrameSeconds(double seconds) { frameSeconds = seconds; }
    double FrameSeconds() const { return frameSeconds; }

    // The pointer, in world units. Each event takes one frame.

    void Down(Vec2 position);
    void Move(Vec2 position);
    void Up();
    void Tap(Vec2 position);
    /// Presses, moves in a few even steps, and releases.
    void Drag(Vec2 from, Vec2 to);
    void Wheel(Vec2 position, float notches);
    /// Taps the node's centre, unless it is hidden or covered.
    void Press(std::string_view path) { Press(Get(path)); }
    void Press(const Node& node);

    // Looking

    std::string Scene() const { return GetEngine().SceneName(); }
    /// Null when no active `T` is there.
    template <class T = Node>
    T* Find(std::string_view path) const {
        return dynamic_cast<T*>(FindNode(path));
    }
    template <class T = Node>
    T& Get(std::string_view path) const {
        T* found = Find<T>(path);
        if (!found) throw PlaytestError("not found: " + std::string(path));
        return *found;
    }
    bool Has(std::string_view path) const { return FindNode(path) != nullptr; }
    Vec2 Where(std::string_view path) const { return Get(path).WorldPosition(); }
    /// A label's text, or that of the first active label below another node.
    std::string Text(std::string_view path) const;
    /// The active nodes as one line of JSON; all of them without a path.
    std::string Tree(std::string_view path = "") const;

    /// The screen at its full size. Nothing is painted, and no video started, before the first.
    Bitmap Capture();
    /// Saves the screen as a PNG.
    void Shot(const std::filesystem::path& file);

    // The window

    /// Shows the present screen, if there is a window.
    void RefreshWindow();
    /// Hands the app to a person, in real time, and stops it when they quit.
    void Play();

    // Parts

    Engine& GetEngine() const;
    /// Lasts across launches, and may be used while no app runs.
    KeyValueStore& GetStore() { return store; }
    Random& GetRandom() { return random; }
    const Clock& GetClock() const { return clock; }
    /// The sounds, log lines and links of all launches so far.
    Recorder& Recorded() { return recorder; }

private:
    Node* FindNode(std::string_view path) const;

    Resources resources;
    Vec2 screenPixels;
    AdMode adMode = AdMode::NONE;
    double frameSeconds = Engine::FRAME_SECONDS;
    std::function<void(Engine&)> frameRunner;
    ManualClock clock;
    Random random;
    Recorder recorder;
    std::unique_ptr<StoreBackend> storeFile;
    KeyValueStore store;
    std::unique_ptr<Window> window;
    std::unique_ptr<Camera> camera;
    std::unique_ptr<DesktopPhone> phone;
    std::unique_ptr<App> app;
};

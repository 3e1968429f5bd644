/*
 * Drives the whole app step by step, with a clock that moves only when told and a seeded random
 * source, so that a run follows from its steps and not from real time; `Play` alone hands the app
 * over to real time. An input step passes its event to the engine and then runs a frame. Clock,
 * random source, store and recorder outlive the app, so the next `Launch` finds what the last app
 * stored. Between `Stop` and `Launch` there is no engine, and steps that need one throw.
 */
#include "tools/playtest/playtest.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "app/leaderboards.h"
#include "app/scenes.h"
#include "platform/desktop/camera.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/main_loop.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/quit_signals.h"
#include "platform/desktop/sqlite_store.h"
#include "platform/desktop/stand_ins/desktop_phone.h"
#include "platform/desktop/system_links.h"
#include "platform/desktop/window.h"
#include "tools/playtest/inspection.h"

namespace {

constexpr double DAY_SECONDS = 24 * 60 * 60;
constexpr double LONGEST_WAIT_SECONDS = DAY_SECONDS;
/// Keeps the clock after 1970, and far from overflowing.
constexpr double FARTHEST_CLOCK_SECONDS = 50 * 365 * DAY_SECONDS;
constexpr int MOST_LOADING_FRAMES = 600;
constexpr int DRAG_STEPS = 4;

}  // namespace

Playtest::Playtest(const PlaytestOptions& options)
    : resources(FindResources()), screenPixels(options.screenPixels), random(options.seed) {
    if (options.echoLog) recorder.echo = std::make_unique<StandardErrorLog>();
    if (!options.dataFolder.empty()) {
        storeFile = std::make_unique<SqliteStore>(options.dataFolder, recorder);
        store = KeyValueStore(*storeFile);
    }
    if (options.window) {
        window = std::make_unique<Window>(resources, screenPixels);
        recorder.speaker = std::make_unique<MixerAudio>(resources);
        recorder.systemLinks = SystemLinks();
    }
}

Playtest::~Playtest() {
    // The app goes first, while the store and recorder that it was given still exist, and the
    // checkpoint comes after its last write.
    Stop();
    store.Checkpoint();
    recorder.speaker.reset();
}

void Playtest::Launch(const std::string& scene) {
    // Checked before `Stop`, so that a wrong name leaves the running app as it was.
    if (!scene.empty() && !IsSceneName(scene)) throw PlaytestError("no such scene: " + scene);
    Stop();
    // Has to follow `Stop`, because this destroys the old phone, whose parts the old app was
    // given.
    phone = std::make_unique<DesktopPhone>(adMode, recorder.Links(), LeaderboardTitles());
    app = std::make_unique<App>(EngineHost{clock, random, store, resources, recorder, recorder, screenPixels},
                                phone->Parts(), scene);
    RunFrames(1);
    // An empty name leaves the scene to the app and is content with the one frame above. A named
    // scene has 600 more frames to open.
    for (int frames = 0; !scene.empty() && Scene() != scene; ++frames) {
        if (frames == MOST_LOADING_FRAMES) throw PlaytestError("the scene did not open: " + scene);
        RunFrames(1);
    }
}

void Playtest::Stop() {
    app.reset();
}

Engine& Playtest::GetEngine() const {
    if (!app) throw PlaytestError("no app is running");
    return app->GetEngine();
}

void Playtest::Back() {
    GetEngine().GetInput().PressBack();
    RunFrames(1);
}

void Playtest::Background() {
    GetEngine().SetInBackground(true);
    RunFrames(1);
}

void Playtest::Foreground() {
    GetEngine().SetInBackground(false);
    RunFrames(1);
}

void Playtest::RunFrames(int count) {
    Engine& engine = GetEngine();
    for (int frame = 0; frame < count && !engine.QuitRequested(); ++frame) {
        // The clock moves before the frame, so that the frame already sees the new time.
        clock.Advance(frameSeconds);
        if (frameRunner) {
            // A frame runner takes the place of `RunFrame`, and has to run the frame itself.
            frameRunner(engine);
        } else {
            engine.RunFrame(frameSeconds);
        }
    }
    // Only after the loop, because `engine` is part of the app that this destroys.
    if (engine.QuitRequested()) Stop();
}

void Playtest::Wait(double seconds) {
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(seconds >= 0 && seconds <= LONGEST_WAIT_SECONDS))
        throw PlaytestError("a wait lasts from 0 s to a day");
    // A frame counts for no more than the engine's longest frame. With a longer `frameSeconds`
    // more frames are run, and the clock moves further than `seconds`. A wait of less than half a
    // frame runs none.
    RunFrames(static_cast<int>(std::lround(seconds / std::min(frameSeconds, Engine::LONGEST_FRAME_SECONDS))));
}

void Playtest::AdvanceClock(double seconds) {
    // The limit holds for the distance from the clock's start, not for one call: 49 years on,
    // another 2 are refused. A negative step turns the clock back.
    const double elapsed = std::chrono::duration<double>(clock.Now() - ManualClock::DEFAULT_START).count();
    if (!(std::abs(elapsed + seconds) <= FARTHEST_CLOCK_SECONDS))
        throw PlaytestError("the clock cannot go so far");
    clock.Advance(seconds);
}

void Playtest::Down(Vec2 position) {
    GetEngine().GetInput().PointerDown(position);
    RunFrames(1);
}

void Playtest::Move(Vec2 position) {
    GetEngine().GetInput().PointerMove(position);
    RunFrames(1);
}

void Playtest::Up() {
    GetEngine().GetInput().PointerUp();
    RunFrames(1);
}

void Playtest::Tap(Vec2 position) {
    Down(position);
    Up();
}

void Playtest::Drag(Vec2 from, Vec2 to) {
    Down(from);
    // A drag from 0 to 100 passes 25, 50, 75 and 100, a frame each, so the pointer is already at
    // `to` when it is let go.
    for (int step = 1; step <= DRAG_STEPS; ++step) {
        Move(Lerp(from, to, static_cast<float>(step) / DRAG_STEPS));
    }
    Up();
}

void Playtest::Wheel(Vec2 position, float notches) {
    GetEngine().GetInput().Wheel(position, notches);
    RunFrames(1);
}

void Playtest::Press(const Node& node) {
    // Judges the same point that the tap below will hit, so a hidden or covered node fails here
    // instead of the touch landing on something else.
    if (const auto reason = WhyUnreachable(GetEngine(), node))
        throw PlaytestError(node.Name() + " is " + *reason);
    Tap(WorldCentre(node));
}

Node* Playtest::FindNode(std::string_view path) const {
    return FindActive(GetEngine().Root(), path);
}

std::string Playtest::Text(std::string_view path) const {
    const auto text = ShownText(Get(path));
    if (!text) throw PlaytestError("no text in " + std::string(path));
    return *text;
}

std::string Playtest::Tree(std::string_view path) const {
    // The empty path has to be caught here, since `FindActive` finds nothing for it.
    return TreeAsJson(path.empty() ? GetEngine().Root() : Get(path));
}

Bitmap Playtest::Capture() {
    Engine& engine = GetEngine();
    // First, because a picture uses up the engine's request to redraw.
    if (window) window->Present(engine);
    if (!camera) camera = std::make_unique<Camera>(resources);
    return camera->Capture(engine);
}

void Playtest::Shot(const std::filesystem::path& file) {
    SavePng(Capture(), file);
}

void Playtest::RefreshWindow() {
    if (!window || !app) return;
    // Takes in what the system has sent. The flush then drops keyboard and mouse events, while
    // others, such as a request to quit, stay queued.
    SDL_PumpEvents();
    // Until `Play`, the steps alone decide the run.
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
    window->Present(GetEngine());
}

void Playtest::Play() {
    if (!window) throw PlaytestError("playing needs --window");
    const QuitSignals signals;
    // `RunFrames` is not in use here, so the clock has to be moved by the callback.
    RunInRealTime(GetEngine(), *window, signals, [this](double seconds) { clock.Advance(seconds); });
    Stop();
}

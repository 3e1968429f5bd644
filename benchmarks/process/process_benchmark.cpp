// The real program, watched from outside, beside a bare SDL window of the same size.

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "benchmarks/process/virtual_display.h"
#include "benchmarks/support/figures.h"
#include "benchmarks/support/returning_player.h"
#include "shell/core/scene_controller.h"
#include "tools/playtest/inspection.h"
#include "tools/playtest/playtest.h"

namespace {

using namespace std::chrono_literals;
using Program = std::unique_ptr<ChildProcess>;

// How long a program is left alone after its first picture, before it is clicked or its idle CPU
// time is taken.
constexpr auto SPLASH = 2500ms;

/// Brings `app` to the hub, as a player who has been there already today.
void VisitHubToday(Playtest& app) {
    // Moves the playtest's clock on to the system's time, so that what the visit stores is dated
    // today for the real program as well.
    app.AdvanceClock(std::chrono::duration<double>(SystemClock().Now() - app.GetClock().Now()).count());
    app.SetAds(AdMode::SHOW);
    BecomeReturningPlayer(app);
    app.Launch(SceneController::INDEX_SCENE);
}

/// A display and a player's data folder, for the app and the bare window to run on in turn.
class Desktop {
public:
    // Plays the visit within this process, into a folder below the one that Start passes on as
    // XDG_DATA_HOME. The Playtest is gone when the constructor returns, before a program is
    // started on that folder.
    Desktop() {
        Playtest earlierToday({.dataFolder = home.Path() / "Rimfall"});
        VisitHubToday(earlierToday);
    }

    /// Returns when the first picture shows.
    Program StartApp() {
        Program app = Start({"rimfall"});
        // The only source of the bare window's size, so StartApp has to be called once before
        // StartBareWindow.
        windowSize = display.WindowSize();
        return app;
    }
    /// Likewise, with the size that the app had.
    Program StartBareWindow() const {
        return Start({"bare-window", fmt::format("{}", windowSize.x), fmt::format("{}", windowSize.y)});
    }

    const VirtualDisplay& Screen() const { return display; }
    std::string Log() const { return home.Read("log"); }

private:
    Program Start(std::vector<std::string> command) const {
        // Waits for the previous program's picture to go, which could otherwise be taken for the
        // first picture of the new one. It also means that the previous program must have been
        // ended, or this runs into the deadline.
        display.AwaitPicture(false);
        // Turns the bare name into a path in the directory that holds the resource folder.
        command.front() = Resources::BesideProgram().Folder().parent_path() / command.front();
        auto program = std::make_unique<ChildProcess>(
            command,
            std::vector<std::string>{"DISPLAY=" + display.Name(), "XDG_DATA_HOME=" + home.Path().string(),
                                     "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"},
            home.Path() / "log");
        display.AwaitPicture();
        return program;
    }

    ScratchFolder home;
    VirtualDisplay display;
    Vec2 windowSize;
};

// `program` is declared outside the timed work, so that ending the process, which its destructor
// waits for, is not part of the figure.
double MillisecondsToStart(const std::function<Program()>& start) {
    Program program;
    return Milliseconds([&] { program = start(); });
}

void FirstPicture(benchmark::State& state) {
    Desktop desktop;
    // The first start of each fills the system's caches of files and shaders.
    desktop.StartApp();
    desktop.StartBareWindow();

    std::vector<double> app;
    std::vector<double> bare;
    for ([[maybe_unused]] auto round : state) {
        // The two take turns, so a slow spell of the machine falls on both series and not on one.
        app.push_back(MillisecondsToStart([&] { return desktop.StartApp(); }));
        bare.push_back(MillisecondsToStart([&] { return desktop.StartBareWindow(); }));
    }
    state.counters["app_ms"] = Median(app);
    state.counters["bare_ms"] = Median(bare);
    state.counters["of_baseline"] = Median(app) / Median(bare);
    state.SetLabel("goal: of_baseline <= 1.15");
}

// Converts from the world, with its origin in the centre and y upwards, to the fractions that
// Click takes, with y downwards. A button a quarter of the view right of the centre and a quarter
// above it gives (0.75, 0.25).
Vec2 PlaceInWindow(const Playtest& app, const char* path) {
    const Vec2 centre = WorldCentre(app.Get(path));
    const Vec2 view = app.GetEngine().ViewSize();
    return {0.5F + centre.x / view.x, 0.5F - centre.y / view.y};
}

/// Clicks through the hub's dialogs and games. The driver takes the same steps beside the
/// real program, and so knows where each button is.
void ClickThroughTheGames(const Desktop& desktop) {
    constexpr auto STEP = 1200ms;
    constexpr auto GAME_OPENING = 4s;
    Playtest guide;
    VisitHubToday(guide);
    guide.Launch(SceneController::INDEX_SCENE);
    // Drops what the launches have logged, so that only lines from here on are looked for in the
    // program's log.
    guide.Recorded().debugLines.clear();
    // The real time and the guide's own advance by the same span, which keeps the two in step.
    const auto wait = [&](std::chrono::duration<double> time) {
        std::this_thread::sleep_for(time);
        guide.Wait(time.count());
    };
    // The place is worked out before the guide presses the button, since the press may close the
    // dialog or leave the scene that holds it.
    const auto click = [&](const char* button) {
        desktop.Screen().Click(PlaceInWindow(guide, button));
        guide.Press(button);
        wait(STEP);
    };

    wait(SPLASH);
    for (const char* button : {"OnClickDaily", "OnClickClose", "OnClickCoinItem", "OnClickClose"}) {
        click(button);
    }
    for (const char* game : {"OnPlayZanth", "OnPlay1010", "OnPlayShoot2048", "OnPlayWaterSort"}) {
        click(game);
        wait(GAME_OPENING);
        click("OnClickOptions");
        click("OnClickHome");
        // Whether an advert has come up is asked of the guide, because the real program is seen
        // only from outside.
        if (guide.Has("AdvertCard")) click("OnClickClose");
    }
    // Every line that the guide has logged must also be in the program's log. The first that is
    // missing shows roughly where the two parted, and the peak is then not reported for a run that
    // missed its games.
    const std::string log = desktop.Log();
    for (const std::string& line : guide.Recorded().debugLines) {
        Require(log.find(line) != std::string::npos, "the clicks went astray, before: " + line);
    }
}

void PeakMemory(benchmark::State& state) {
    Desktop desktop;
    // An unmeasured first start. The returned program is discarded, and so ended, at once.
    desktop.StartApp();
    for ([[maybe_unused]] auto round : state) {
        Program app = desktop.StartApp();
        ClickThroughTheGames(desktop);
        const double peak = app->PeakMegabytes();
        // Ended before the bare window starts, as Start first waits for an empty screen.
        app.reset();
        // The temporary lives to the end of the statement, so the bare window is still running
        // while its peak is read.
        const double bare = desktop.StartBareWindow()->PeakMegabytes();

        state.counters["app_MB"] = peak;
        state.counters["bare_MB"] = bare;
        state.counters["above_MB"] = peak - bare;
    }
    state.SetLabel("goal: above_MB <= 30");
}

// Compares CPU time with elapsed time, leaving out the start: 0.05 s of work within the 5 s gives
// 0.05 / 5 * 100 = 1. The time is that of all threads together, so several busy ones can exceed
// 100.
double PercentOfACore(const ChildProcess& program) {
    constexpr std::chrono::duration<double> SPELL = 5s;
    std::this_thread::sleep_for(SPLASH);
    const double before = program.CpuSeconds();
    std::this_thread::sleep_for(SPELL);
    return (program.CpuSeconds() - before) / SPELL.count() * 100;
}

void IdleCpu(benchmark::State& state) {
    constexpr auto AUDIO_LINGERS = 7s;
    Desktop desktop;
    Playtest guide;
    VisitHubToday(guide);
    // The guide serves only to find the switch, and is neither pressed nor advanced afterwards.
    const Vec2 soundSwitch = PlaceInWindow(guide, "OnClickSound");
    for ([[maybe_unused]] auto round : state) {
        Program app = desktop.StartApp();
        state.counters["hub_%"] = PercentOfACore(*app);
        // The switch goes off and on again with a click, for which the audio device is opened.
        desktop.Screen().Click(soundSwitch);
        desktop.Screen().Click(soundSwitch);
        state.counters["hub_after_sound_%"] = PercentOfACore(*app);
        std::this_thread::sleep_for(AUDIO_LINGERS);
        // Has to come after the clicks, which need a window at the centre of the screen. The next
        // figure is then for a program that is running but not shown.
        desktop.Screen().HideWindow();
        state.counters["background_%"] = PercentOfACore(*app);
        app.reset();
        state.counters["bare_%"] = PercentOfACore(*desktop.StartBareWindow());
    }
    state.SetLabel("goal: each < 1");
}

// An odd number of rounds gives the median a true middle: index 31 / 2 = 15, with 15 figures on
// each side.
BENCHMARK(FirstPicture)->Iterations(31)->Unit(benchmark::kSecond);
BENCHMARK(PeakMemory)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(IdleCpu)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

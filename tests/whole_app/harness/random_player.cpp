/*
 * Plays the app by weighted chance. `Play` alternates spells of random deeds with a steady player
 * that must get a game to take a move, and then has the stored keys checked. Time is measured in
 * frames, which `CountFrame` counts when the watchdog calls it after a frame; a deed that runs no
 * frame brings the end of its spell no nearer. The deeds draw from one shared generator, so an
 * added, dropped or reordered draw changes the rest of a seed's run.
 */
#include "tests/whole_app/harness/random_player.h"

#include <algorithm>
#include <array>
#include <utility>

#include "tests/whole_app/harness/screen.h"
#include "tests/whole_app/harness/stored_keys.h"

struct RandomPlayer::Deed {
    const char* name;
    void (RandomPlayer::*act)();
    /// Its share of the deeds in each kind of spell.
    int calmWeight;
    int restlessWeight;
};

namespace {

constexpr int LONGEST_CALM_FRAMES = 12'000;
constexpr int LONGEST_RESTLESS_FRAMES = 1500;
constexpr int LONGEST_IDLE_FRAMES = 40;
/// Looking for dialogs takes longer than a frame does.
constexpr int FRAMES_BETWEEN_LOOKS = 8;
constexpr double DAY_SECONDS = 24 * 60 * 60;

constexpr std::array SCREENS{Vec2{1080, 1920}, Vec2{1080, 2340}, Vec2{1536, 2048}};
constexpr std::array AD_MODES{AdMode::NONE, AdMode::REWARD, AdMode::SKIP, AdMode::FAIL, AdMode::SHOW};
/// The last is a stall.
constexpr std::array PACES{Engine::FRAME_SECONDS,
                           Engine::FRAME_SECONDS,
                           Engine::FRAME_SECONDS,
                           0.007,
                           0.04,
                           Engine::LONGEST_FRAME_SECONDS,
                           0.7};
constexpr std::array CLOCK_SHIFTS{60.0, 30 * 60.0, DAY_SECONDS / 2, DAY_SECONDS, -60.0, -DAY_SECONDS};

}  // namespace

// The complement of the seed gives the deeds another stream than the steady player, which takes
// the seed itself. The excuse is asked only when an error line is checked, so a later
// `ExpectDamagedValues` still takes effect.
RandomPlayer::RandomPlayer(Playtest& app, std::uint64_t seed)
    : app(app),
      random(~seed),
      steady(app, seed),
      watchdog(app, {.error = [this](const std::string& line) { return IsExpected(line); }}) {
    watchdog.AfterEachFrame([this] { CountFrame(); });
}

// The count goes on from earlier calls: with 500 frames already played, `Play(1000)` stops at
// frame 1500 or after it, because the last deed and `GoOn` may run past the target.
void RandomPlayer::Play(std::int64_t frameCount) {
    const std::int64_t lastFrame = frames + frameCount;
    if (!app.IsRunning()) Relaunch();
    while (frames < lastFrame) {
        PlaySpell(lastFrame);
        // This throws if no game takes a move, so the tally below counts only the spells that left
        // the app playable.
        steady.GoOn();
        ++reached["went on"];
        watchdog.CheckKeys();
    }
}

void RandomPlayer::PlaySpell(std::int64_t lastFrame) {
    const bool calm = OneIn(3);
    const int length = random.Range(1, calm ? LONGEST_CALM_FRAMES : LONGEST_RESTLESS_FRAMES);
    // The end is tested between deeds, not within them. A spell of 900 frames begun at frame 5000
    // is cut to end at 5400 if that is the last frame.
    for (const std::int64_t end = std::min(frames + length, lastFrame); frames < end;) {
        const Deed& deed = ChooseDeed(calm);
        ++reached[std::string("deed ") + deed.name];
        (this->*deed.act)();
    }
}

// A deed's chance is its weight divided by the sum of its column. The calm weights add up to 1010,
// so "play on" has 900 chances in 1010; the restless ones add up to 226, which leaves it 60. The
// table is static, so the returned reference stays valid.
const RandomPlayer::Deed& RandomPlayer::ChooseDeed(bool calm) {
    static constexpr std::array DEEDS{
        Deed{"play on", &RandomPlayer::PlayOn, 900, 60},
        Deed{"idle", &RandomPlayer::Idle, 50, 40},
        Deed{"press a button", &RandomPlayer::PressAnyButton, 5, 50},
        Deed{"tap", &RandomPlayer::TapAnywhere, 10, 25},
        Deed{"drag", &RandomPlayer::DragAnywhere, 5, 15},
        Deed{"turn the wheel", &RandomPlayer::TurnWheel, 0, 2},
        Deed{"back", &RandomPlayer::PressBack, 0, 3},
        Deed{"leave and return", &RandomPlayer::LeaveAndReturn, 4, 4},
        Deed{"interrupt a drag", &RandomPlayer::InterruptDrag, 0, 4},
        Deed{"shift the clock", &RandomPlayer::ShiftClock, 2, 2},
        Deed{"change the pace", &RandomPlayer::ChangePace, 4, 2},
        Deed{"change the scene", &RandomPlayer::ChangeScene, 0, 2},
        Deed{"relaunch", &RandomPlayer::Relaunch, 0, 2},
        Deed{"draw", &RandomPlayer::Draw, 30, 15},
    };
    const auto weight = calm ? &Deed::calmWeight : &Deed::restlessWeight;
    int total = 0;
    for (const Deed& deed : DEEDS) {
        total += deed.*weight;
    }
    int draw = random.Range(0, total);
    // A calm draw of 952 falls to 52 after "play on", to 2 after "idle" and to -3 at "press a
    // button", which is chosen. A weight of 0 cannot turn the draw negative, so that deed is never
    // picked. The draw must be below the total, or no deed would be found.
    return *std::ranges::find_if(DEEDS, [&](const Deed& deed) { return (draw -= deed.*weight) < 0; });
}

bool RandomPlayer::IsExpected(const std::string& error) const {
    return error.starts_with("App open ad failed to open") ||
           (expectsDamage && error.starts_with("Ignoring the damaged stored value"));
}

void RandomPlayer::CountFrame() {
    if (afterFrame) afterFrame();
    // The exchange yields the scene of the frame before and stores the present one, so a scene is
    // counted when it comes up and not on each frame. The tally's key is built from the new name.
    if (std::exchange(lastScene, app.Scene()) != app.Scene()) ++reached["scene " + lastScene];
    if (++frames % FRAMES_BETWEEN_LOOKS != 0) return;
    Node* dialog = TopDialog(app);
    // A dialog counts once while it stays on top. It counts again if a look in between found none
    // or another, and one that comes and goes between two looks is missed.
    if (dialog && dialog != lastDialog.Get()) ++reached["dialog " + lastScene + "/" + dialog->Name()];
    lastDialog = dialog;
}

Vec2 RandomPlayer::AnyPoint() {
    // A little beyond the screen, where a mouse can be.
    const Vec2 reach = app.GetEngine().ViewSize() * 0.52F;
    // Braces evaluate from left to right, so x is drawn before y with every compiler, as a
    // repeatable run needs.
    return {random.Real(-reach.x, reach.x), random.Real(-reach.y, reach.y)};
}

void RandomPlayer::Idle() {
    app.RunFrames(random.Range(1, LONGEST_IDLE_FRAMES));
}

// When no move is taken, time passes first. Then, only behind a dialog or in the hub, a button is
// pressed one time in three.
void RandomPlayer::PlayOn() {
    if (steady.TryMove()) {
        ++reached["moves in " + app.Scene()];
        return;
    }
    Idle();
    if (!TopDialog(app) && app.Scene() != SceneController::INDEX_SCENE) return;
    if (OneIn(3)) PressAnyButton();
}

void RandomPlayer::PressAnyButton() {
    const std::vector<Button*> buttons = ReachableButtons(app, app.GetEngine().Root());
    if (buttons.empty()) return;
    // Held by a handle because the press may remove the button; the second tap is made only if it
    // is still there.
    const Handle<Button> button = random.Pick(buttons);
    app.Press(*button);
    if (button && OneIn(4)) app.Tap(button->WorldPosition());
}

void RandomPlayer::TapAnywhere() {
    app.Tap(AnyPoint());
}

void RandomPlayer::DragAnywhere() {
    // Drawn in a statement of its own, because the order in which a call's arguments are evaluated
    // is unspecified, and one seed must give one drag.
    const Vec2 from = AnyPoint();
    app.Drag(from, AnyPoint());
}

void RandomPlayer::TurnWheel() {
    const Vec2 point = AnyPoint();
    app.Wheel(point, random.Real(-5, 5));
}

void RandomPlayer::PressBack() {
    app.Back();
    // Going back can end the app, and the deeds that follow need a running one.
    if (!app.IsRunning()) Relaunch();
}

void RandomPlayer::LeaveAndReturn() {
    app.Background();
    if (OneIn(2)) ShiftClock();
    app.Foreground();
}

// Puts the pointer down, lets something else happen, and still moves and lifts the pointer
// afterwards, even if the scene or the whole app has been replaced meanwhile. Listing an
// interruption twice doubles its chance.
void RandomPlayer::InterruptDrag() {
    static constexpr std::array INTERRUPTIONS{&RandomPlayer::LeaveAndReturn, &RandomPlayer::LeaveAndReturn,
                                              &RandomPlayer::Idle,           &RandomPlayer::Idle,
                                              &RandomPlayer::PressBack,      &RandomPlayer::ChangeScene};
    const Node* tray = app.Find("shapeLayer");
    app.Down(tray && OneIn(2) ? tray->WorldPosition() : AnyPoint());
    app.Move(AnyPoint());
    (this->*random.Pick(INTERRUPTIONS))();
    app.Move(AnyPoint());
    app.Up();
}

void RandomPlayer::ShiftClock() {
    app.AdvanceClock(random.Pick(CLOCK_SHIFTS));
}

void RandomPlayer::ChangePace() {
    app.SetFrameSeconds(random.Pick(PACES));
}

void RandomPlayer::ChangeScene() {
    using namespace SceneController;
    // Needs one entry for each of `SCENES`: the array would fill a missing one with a null
    // pointer, which the call below would then follow. The lambdas drop the flag for the two
    // scenes that take none.
    static constexpr std::array<void (*)(bool), SCENES.size()> WAYS{GotoGameZanth,
                                                                    GotoGameMerged,
                                                                    GotoGame1010,
                                                                    GotoGameShoot2048,
                                                                    GotoGameDrop2048,
                                                                    [](bool) { GotoGameWaterSort(); },
                                                                    [](bool) { GotoIndexScene(); }};
    // No code of a paused app runs, so none could ask for a scene.
    if (app.GetEngine().IsPaused()) return;
    const bool restore = !OneIn(6);
    random.Pick(WAYS)(restore);
    app.RunFrames(1);
}

void RandomPlayer::LeapToLaterWaterLevel() {
    constexpr int LONGEST_LEAP = 200;
    KeyValueStore& store = app.GetStore();
    // The leap only adds, because the watchdog treats this level as a record and would report a
    // fall.
    store.SetInt(WATER_LEVEL_KEY, store.GetInt(WATER_LEVEL_KEY) + random.Range(0, LONGEST_LEAP));
}

// The app is stopped before its store, adverts and screen are changed. The advert mode is kept in
// a variable because the choice of the first scene depends on it.
void RandomPlayer::Relaunch() {
    app.Stop();
    if (OneIn(10)) LeapToLaterWaterLevel();
    const AdMode ads = random.Pick(AD_MODES);
    app.SetAds(ads);
    app.SetScreen(random.Pick(SCREENS));
    // An advert or the consent form may stand before the scene, and waits for a player.
    app.Launch(ads == AdMode::SHOW || OneIn(4) ? "" : random.Pick(SCENES));
}

void RandomPlayer::Draw() {
    picture.Check(app.GetEngine());
}

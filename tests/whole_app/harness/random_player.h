#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "tests/whole_app/harness/picture_check.h"
#include "tests/whole_app/harness/steady_player.h"
#include "tests/whole_app/harness/watchdog.h"

/// Does by chance all that a player and a phone can do to the app, under a `Watchdog`. It plays in
/// spells: calm ones, long enough for games to end, and restless ones. After each it checks that it
/// can go on. The same seeds give the same run.
class RandomPlayer {
public:
    /// How often each scene and dialog has been seen to open, and each kind of deed been done.
    using Tally = std::map<std::string, int>;

    RandomPlayer(Playtest& app, std::uint64_t seed);

    /// Launches the app if need be, and plays for at least so many frames. Throws an `AppFault`.
    void Play(std::int64_t frameCount);
    void AfterEachFrame(std::function<void()> call) { afterFrame = std::move(call); }
    /// From now on a report of a damaged stored value is no fault.
    void ExpectDamagedValues() { expectsDamage = true; }

    std::int64_t Frames() const { return frames; }
    const Tally& Reached() const { return reached; }

private:
    struct Deed;

    void PlaySpell(std::int64_t lastFrame);
    const Deed& ChooseDeed(bool calm);
    bool IsExpected(const std::string& error) const;
    void CountFrame();
    bool OneIn(int count) { return random.Range(0, count) == 0; }
    Vec2 AnyPoint();
    void Idle();
    /// No run is long enough to play its way to the large levels. The app must be stopped.
    void LeapToLaterWaterLevel();

    // The deeds
    void PlayOn();
    void PressAnyButton();
    void TapAnywhere();
    void DragAnywhere();
    void TurnWheel();
    void PressBack();
    void LeaveAndReturn();
    void InterruptDrag();
    void ShiftClock();
    void ChangePace();
    void ChangeScene();
    void Relaunch();
    void Draw();

    Playtest& app;
    Random random;
    SteadyPlayer steady;
    Watchdog watchdog;
    PictureCheck picture;
    std::function<void()> afterFrame;
    bool expectsDamage = false;
    std::int64_t frames = 0;
    Tally reached;
    std::string lastScene;
    Handle<Node> lastDialog;
};

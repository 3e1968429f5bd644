#pragma once

#include "services/play_service_rank.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scripted_platform.h"

/// An engine whose services run on a scripted phone.
class ServicesFixture : public EngineFixture {
protected:
    /// The services report the quit to the phone, so the engine has to go first.
    ~ServicesFixture() override { engine.reset(); }

    /// Loads the player's data, installs the services, and runs the frames in which a willing phone
    /// gives consent and loads every advert.
    void StartServices();

    /// Plays out the advert that has been asked for, as a phone does: the app is covered and
    /// uncovered, and has heard the outcome when this returns.
    enum class Ending { REWARDED, CLOSED };
    void PlayAd(AdFormat format, Ending ending);

    ScriptedPlatform phone;
    BestScores bestScores;
};

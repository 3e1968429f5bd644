/*
 * Launches the hub for its tests with a chosen advert outcome and clears the sounds and debug
 * lines of the start, so that a test sees its own.
 */
#pragma once

#include "shell/core/user_data.h"
#include "shell/scenes/game_index.h"
#include "tests/support/app_fixture.h"

class HubFixture : public AppFixture {
protected:
    static constexpr double DAY = 86400;

    /// The hub at rest, with the day's greeting closed.
    void OpenHub(AdMode ads = AdMode::NONE) {
        SetAds(ads);
        Launch("GameIndex");
        Wait(1);
        if (Has("DailyDialog")) Press("OnClickClose");
        TakeSounds();
        TakeDebugLines();
    }

    void Open(const char* button) {
        Press(button);
        Wait(0.7);
    }

    GameIndex& Hub() const { return Get<GameIndex>("GameController"); }
    // 300 is the balance while nothing is stored.
    int StoredCoins() { return GetStore().GetInt("KEY_GOODS_COIN", 300); }
};

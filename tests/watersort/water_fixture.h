#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "games/watersort/controller/game_water_controller.h"
#include "tests/support/app_fixture.h"

namespace GameWaterSort {

/// The app in its water sort, played by pointer.
class WaterFixture : public AppFixture {
protected:
    static constexpr const char* LEVEL_4 = "ACAB BBBC CAAC - -";
    static constexpr const char* KEY_PROGRESS = "KEY_WATER_MAX_COMPLETE_LEVEL";

    /// Launches with `level` as the next to play, and waits until its bottles stand.
    void StartAt(int level);
    void WaitForBottles() { Wait(3.2); }

    TubeSc& Bottle(int index) { return Get<TubeSc>("Bottle_" + std::to_string(index)); }
    void TapBottles(std::initializer_list<int> indices);
    /// Pours one after another, each to its end.
    void Pour(std::initializer_list<std::pair<int, int>> pours);
    void WaitForPours();
    /// Taps out the solver's moves, and returns in the frame of the win.
    void Solve(int level);
    /// Leaves level 4 as "A BBBB C CCC AAA", two pours from the win.
    void NearlySolveLevel4();

    /// Each bottle's colours as letters from the bottom up, or "-".
    std::string Contents();
    int Coins() { return std::stoi(Text("coinAmountText")); }
    int Progress() { return GetStore().GetInt(KEY_PROGRESS, 0); }
    /// How many lines of the debug log hold this text.
    int Logged(const std::string& text);
};

}  // namespace GameWaterSort

/*
 * Drives the water sort for the tests by tapping bottles, running frames until pours end, and
 * reading the result back as text. StartAt comes first, since the other helpers need bottles on
 * the screen. Pour and Solve build on TapBottles and WaitForPours.
 */
#include "tests/watersort/water_fixture.h"

#include <algorithm>

#include "games/watersort/rules/game_solver.h"
#include "games/watersort/rules/water_level_config.h"

namespace GameWaterSort {

void WaterFixture::StartAt(int level) {
    Stop();
    // The key holds the highest completed level, so level 4 is next when 3 is stored. It is
    // written while the app is stopped.
    GetStore().SetInt(KEY_PROGRESS, level - 1);
    Launch("GameWaterSort");
    WaitForBottles();
}

void WaterFixture::TapBottles(std::initializer_list<int> indices) {
    for (const int index : indices) {
        Press(Bottle(index));
    }
}

void WaterFixture::Pour(std::initializer_list<std::pair<int, int>> pours) {
    for (const auto& [source, target] : pours) {
        TapBottles({source, target});
        WaitForPours();
    }
}

void WaterFixture::WaitForPours() {
    constexpr int LONGEST_POUR_FRAMES = 150;
    const auto isBusy = [](const Handle<TubeSc>& bottle) { return bottle->State().IsBusy(); };
    // Tested before each frame, so nothing runs if all bottles are at rest. The limit turns an
    // endless pour into a failure.
    for (int frame = 0; std::ranges::any_of(Get("bottleLayer").Children<TubeSc>(), isBusy); ++frame) {
        ASSERT_LT(frame, LONGEST_POUR_FRAMES) << "a pour never ended";
        RunFrames(1);
    }
}

void WaterFixture::Solve(int level) {
    // The moves apply to the level as it starts, so no pour may come before them.
    const auto moves = GameSolver::SolveLevel(WaterLevelConfig::GetLevelStr(level).value()).value();
    for (const GameSolver::MoveDef& move : moves) {
        Pour({{move.sourceIndex, move.destIndex}});
    }
}

void WaterFixture::NearlySolveLevel4() {
    // The third pour completes BBBB, and the last two strip bottle 0 from ACA to A.
    Pour({{1, 3}, {2, 3}, {0, 1}, {2, 4}, {0, 4}, {0, 3}});
    ASSERT_EQ(Contents(), "A BBBB C CCC AAA");
}

std::string WaterFixture::Contents() {
    std::string text;
    for (int index = 0; index < Get("bottleLayer").ChildCount(); ++index) {
        if (index > 0) text += ' ';
        if (Bottle(index).IsBottleEmpty()) text += '-';
        for (const WaterRun& run : Bottle(index).State().runs) {
            // Colour 1 is A, so a run of colour 3 and height 2 becomes "CC".
            text.append(static_cast<std::size_t>(run.height), static_cast<char>('A' + run.color - 1));
        }
    }
    return text;
}

int WaterFixture::Logged(const std::string& text) {
    // Counts lines, so a line that holds the text twice counts once.
    return static_cast<int>(std::ranges::count_if(Recorded().debugLines, [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

}  // namespace GameWaterSort

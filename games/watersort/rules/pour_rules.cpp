/*
 * Holds the rules of play as functions that read bottle states and change none: how much a pour
 * moves, what a second tap means, and whether a level is won or stuck.
 */
#include "games/watersort/rules/pour_rules.h"

#include <algorithm>

#include "games/watersort/rules/sort_level_info.h"
#include "games/watersort/rules/water_config.h"

namespace GameWaterSort {

std::vector<WaterRun> RunsOf(const std::vector<int>& units) {
    std::vector<WaterRun> runs;
    int previous = EMPTY_UNIT;
    for (const int color : units) {
        if (color != EMPTY_UNIT) {
            if (color != previous) runs.push_back({color, 0});
            ++runs.back().height;
        }
        // Empty entries are remembered as well, so a gap splits a colour: 2, 2, empty, 2 gives
        // runs of 2 and 1. Starting from EMPTY_UNIT makes the first colour open a run, so back()
        // always has one.
        previous = color;
    }
    return runs;
}

int BottleState::Height() const {
    int height = 0;
    for (const WaterRun& run : runs) {
        height += run.height;
    }
    return height;
}

bool BottleState::IsFull() const {
    return Height() >= WaterConfig::MAX_HEIGHT;
}

bool BottleState::IsComplete() const {
    const auto hasTopColor = [this](const WaterRun& run) { return run.color == TopColor(); };
    // Compares the colours instead of counting runs, as neighbouring runs can share a colour.
    return Height() == WaterConfig::MAX_HEIGHT && !IsBusy() && std::ranges::all_of(runs, hasTopColor);
}

int PourUnits(const BottleState& source, const BottleState& target) {
    if (source.IsEmpty() || target.IsFull()) return 0;
    // With room for 1 and a top run of 3, 1 unit moves. Colours are not compared here; that is up
    // to Accepts.
    return std::min(WaterConfig::MAX_HEIGHT - target.Height(), source.runs.back().height);
}

SecondTap JudgeSecondTap(const BottleState& selected, const BottleState& tapped) {
    // A bottle that is still being filled can take another pour, one that is pouring cannot.
    if (!tapped.pouring && tapped.Accepts(selected.TopColor())) return SecondTap::POUR;
    return tapped.CanBeSource() ? SecondTap::MOVE_SELECTION : SecondTap::IGNORE;
}

bool IsLevelWon(const std::vector<BottleState>& bottles) {
    // A busy bottle is not complete, so the level is won only once the last pour has come to rest.
    return std::ranges::all_of(
        bottles, [](const BottleState& bottle) { return bottle.IsEmpty() || bottle.IsComplete(); });
}

bool IsStuck(const std::vector<BottleState>& bottles) {
    for (const BottleState& target : bottles) {
        if (target.IsEmpty()) return false;
        for (const BottleState& source : bottles) {
            if (&source != &target && target.Accepts(source.TopColor())) return false;
        }
    }
    // Also reached on a won level without empty bottles, so a win has to be ruled out first.
    return true;
}

std::vector<int> GuideSteps(int level) {
    switch (level) {
        case 1:
            return {1, 0};
        case 2:
            return {1, 2, 0, 1, 0, 2};
        case 3:
            return {0, 3, 1, 3, 2, 3, 0, 2, 1, 2, 0, 1};
        default:
            return {};
    }
}

}  // namespace GameWaterSort

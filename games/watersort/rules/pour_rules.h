#pragma once

#include <vector>

namespace GameWaterSort {

/// Units of one colour that lie together.
struct WaterRun {
    int color;
    int height;

    bool operator==(const WaterRun&) const = default;
};

/// The runs of a bottle's level entries, from the bottom up. Empty entries are skipped.
std::vector<WaterRun> RunsOf(const std::vector<int>& units);

/// A bottle as the rules of play see it.
struct BottleState {
    /// The top colour of an empty bottle, which takes any.
    static constexpr int ALL_COLOR = -1;

    /// From the bottom up. Units that are still on their way here count already.
    std::vector<WaterRun> runs{};
    bool filling = false;
    /// From the start of its pour until it is back in place.
    bool pouring = false;

    int Height() const;
    int TopColor() const { return IsEmpty() ? ALL_COLOR : runs.back().color; }
    bool IsEmpty() const { return runs.empty(); }
    bool IsBusy() const { return filling || pouring; }
    bool IsFull() const;
    /// Full of one colour, and at rest.
    bool IsComplete() const;
    bool CanBeSource() const { return !IsEmpty() && !IsBusy() && !IsComplete(); }
    bool Accepts(int color) const { return !IsFull() && (IsEmpty() || TopColor() == color); }
};

/// The source's whole top run, or what still fits.
int PourUnits(const BottleState& source, const BottleState& target);

enum class SecondTap { IGNORE, POUR, MOVE_SELECTION };

/// What a tap on another bottle does while one is selected.
SecondTap JudgeSecondTap(const BottleState& selected, const BottleState& tapped);

bool IsLevelWon(const std::vector<BottleState>& bottles);
/// No bottle can pour into any other.
bool IsStuck(const std::vector<BottleState>& bottles);

/// The bottles to tap in a guide level, sources and targets in turn; none for other levels.
std::vector<int> GuideSteps(int level);

}  // namespace GameWaterSort

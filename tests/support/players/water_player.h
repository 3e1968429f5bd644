#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "games/watersort/rules/game_solver.h"
#include "tools/playtest/playtest.h"

/// Plays the water sort by pointer, along the solver's way from whatever the bottles hold.
class WaterPlayer {
public:
    explicit WaterPlayer(Playtest& app, std::uint64_t seed = 1) : app(app), random(seed) {}

    /// Starts the next pour, or restarts a level that can no longer be won. In the guide, which has
    /// its own way, it taps two bottles by chance. True when a pour has begun.
    bool MakeMove();

private:
    /// The pour that comes next; nothing when the level cannot be won from here.
    std::optional<GameWaterSort::GameSolver::MoveDef> NextPour(const GameWaterSort::SortLevelInfo& position);
    bool Pour(int source, int target);

    Playtest& app;
    Random random;
    /// The rest of a solution, and the position from which it starts. It is kept because fresh
    /// solutions, one for each pour, may lead in a circle.
    std::deque<GameWaterSort::GameSolver::MoveDef> plan;
    std::optional<GameWaterSort::GameSolver::GameState> planStart;
};

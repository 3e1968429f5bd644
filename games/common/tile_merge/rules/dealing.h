#pragma once

#include <vector>

#include "games/common/tile_merge/rules/board.h"

class Random;

namespace TileMerge {

/// No tile of a higher power is ever dealt.
inline constexpr int HIGHEST_DEALT_POWER = 7;

/// The powers from 1 up to `highest`.
std::vector<int> PowersUpTo(int highest);

/// The powers from 1 up to the highest that still touches a free cell; 1 and 2 on an empty board.
std::vector<int> GetAvailablePowerList(const Board& board);

/// `count` different powers, none above the board's highest or 2, whichever is more. The highest
/// dealt power comes seldom, and only while it is also the highest on the board.
std::vector<int> GenerateNumbers(const Board& board, int count, Random& random);

}  // namespace TileMerge

/*
 * Decides which powers may be dealt, judging by the tiles on the board. One list goes by the tiles
 * that still touch a free cell; the other goes by the highest power alone, then is shuffled and
 * cut to the wanted count.
 */
#include "games/common/tile_merge/rules/dealing.h"

#include <algorithm>
#include <numeric>

#include "engine/host/random.h"

namespace TileMerge {
namespace {

constexpr int HIGHEST_OPENING_POWER = 2;
/// The highest dealt power joins the pool one time in this many.
constexpr int RARE_POWER_ODDS = 19;

}  // namespace

std::vector<int> PowersUpTo(int highest) {
    std::vector<int> powers(static_cast<std::size_t>(highest));
    std::iota(powers.begin(), powers.end(), 1);
    return powers;
}

std::vector<int> GetAvailablePowerList(const Board& board) {
    if (board.Tiles().empty()) return PowersUpTo(HIGHEST_OPENING_POWER);
    int highest = 1;
    for (const Tile& tile : board.Tiles()) {
        if (tile.power > highest && board.HasEmptyGridAround(tile.cell)) highest = tile.power;
    }
    return PowersUpTo(std::min(highest, HIGHEST_DEALT_POWER));
}

std::vector<int> GenerateNumbers(const Board& board, int count, Random& random) {
    const int highest = board.GetMaxNumberOnBoard();
    // Gives 1 and 2 on an empty board, 1 to 5 when the highest is 5, and 1 to 6 from 6 upwards.
    std::vector<int> pool = PowersUpTo(std::clamp(highest, HIGHEST_OPENING_POWER, HIGHEST_DEALT_POWER - 1));
    if (highest == HIGHEST_DEALT_POWER && random.Range(1, RARE_POWER_ODDS + 1) == 1) {
        pool.push_back(HIGHEST_DEALT_POWER);
    }
    random.Shuffle(pool);
    // A count beyond the pool's size yields fewer powers, never a repeated one.
    pool.resize(std::min(pool.size(), static_cast<std::size_t>(count)));
    return pool;
}

}  // namespace TileMerge

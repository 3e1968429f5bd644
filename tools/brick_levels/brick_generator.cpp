/*
 * Builds a level from a random source seeded by the level number, so that a level comes out the
 * same each time. `GenerateBrickLevel` derives balls, rows and hits from the number, and `AddRow`
 * draws the left half of a row and mirrors it. All rows share one `Random`, so a draw that is
 * added, dropped or moved changes everything drawn after it.
 */
#include "tools/brick_levels/brick_generator.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/host/random.h"
#include "legacy/brick/model/board_config.h"
#include "legacy/brick/model/brick_type.h"

namespace {

using enum BrickType;

constexpr std::uint64_t SEED = 0xB21C'0000;

/// Leaves the balls room to get behind the wall.
constexpr int TOP_ROW = BoardConfig::MAX_DISPLAY_ROW - 2;
constexpr int MIDDLE_COL = BoardConfig::COL_COUNT / 2;
constexpr int FEWEST_ROWS = 3;
constexpr int MOST_ROWS = 8;
constexpr int LEVELS_PER_ROW = 25;
constexpr int FEWEST_BALLS = 30;
constexpr int LEVELS_PER_BALL = 3;
constexpr int FEWEST_HITS = 6;
constexpr int LEVELS_PER_HIT = 2;
constexpr int HITS_PER_ROW = 2;

constexpr int GAP_PERCENT = 35;
constexpr int TRIANGLE_PERCENT = 12;
constexpr int POWER_UP_PERCENT = 6;

/// A brick of the left half, and what stands opposite it.
struct MirroredPair {
    BrickType left;
    BrickType right;
};

constexpr std::array<MirroredPair, 4> TRIANGLES{{
    {TRI_TOP_LEFT, TRI_TOP_RIGHT},
    {TRI_TOP_RIGHT, TRI_TOP_LEFT},
    {TRI_BOTTOM_LEFT, TRI_BOTTOM_RIGHT},
    {TRI_BOTTOM_RIGHT, TRI_BOTTOM_LEFT},
}};
constexpr std::array POWER_UPS{POWER_ADD_BALL, POWER_SHUFFLE, POWER_LASER_ROW, POWER_LASER_COL,
                               POWER_LASER_CROSS};

bool Chance(Random& random, int percent) {
    return random.Range(0, 100) < percent;
}

MirroredPair DrawPair(Random& random) {
    // Power-ups are drawn only where no triangle was: 6% of the remaining 88%, or about 5% of all
    // pairs.
    if (Chance(random, TRIANGLE_PERCENT)) return random.Pick(TRIANGLES);
    const BrickType type = Chance(random, POWER_UP_PERCENT) ? random.Pick(POWER_UPS) : RECT;
    return {type, type};
}

void AddRow(LevelInfo& info, int row, int hits, Random& random) {
    const int color = random.Range(0, BoardConfig::COLOR_TYPE);
    const auto add = [&](int col, BrickType type) {
        // A brick is five numbers in a row: row, column, type, hits and color. A type that cannot
        // be crushed carries 0 hits.
        info.content.insert(info.content.end(),
                            {row, col, static_cast<int>(type), IsCrushable(type) ? hits : 0, color});
    };
    // The middle column is always filled, so that no level is empty.
    add(MIDDLE_COL, RECT);
    for (int col = 0; col < MIDDLE_COL; ++col) {
        if (Chance(random, GAP_PERCENT)) continue;
        const MirroredPair pair = DrawPair(random);
        add(col, pair.left);
        add(BoardConfig::COL_COUNT - 1 - col, pair.right);
    }
}

}  // namespace

LevelInfo GenerateBrickLevel(int level) {
    Random random(SEED + static_cast<std::uint64_t>(level));
    LevelInfo info{level, FEWEST_BALLS + level / LEVELS_PER_BALL};
    const int rows = std::min(FEWEST_ROWS + level / LEVELS_PER_ROW, MOST_ROWS);
    for (int depth = 0; depth < rows; ++depth) {
        // Level 50 gets 46 balls and 5 rows, with 31, 33, 35, 37 and 39 hits. The rows stop
        // growing at level 125, the hits do not.
        const int hits = FEWEST_HITS + level / LEVELS_PER_HIT + depth * HITS_PER_ROW;
        // The deepest row is at `TOP_ROW` whatever the level, so a taller wall reaches further
        // towards the low row numbers.
        AddRow(info, TOP_ROW - rows + 1 + depth, hits, random);
    }
    return info;
}

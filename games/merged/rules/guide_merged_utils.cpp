/*
 * Scripts the guide as a starting board and four steps, the last of which only closes it. The
 * titles and descriptions also number four, so the lists must grow together.
 */
#include "games/merged/rules/guide_merged_utils.h"

namespace GameMerged::GuideMergedUtils {

std::vector<GuideInfoMerged> GUIDE_CONFIG() {
    return {
        {0, 0, {{1, 2}}, {1, 2}, {0, 1, 1}, 600},
        {1, 0, {{2, 3}}, {2, 3}, {0, 1, 2}, 600},
        {2, 0, {{3, 3}}, {3, 3}, {0, 1, 4}, 600},
        {3, -1, {}, {3, 3}, {}, 100},
    };
}

// The tiles form a chain that each step relies on. A 1 at {1, 2} joins two 1s into a 2; a 2 at {2,
// 3} then makes a 3 and a 4; a 4 at {3, 3} makes a 5, a 6 and finally a 7, which is 128. Changing
// one tile can break a later step.
TileMerge::GuideScript GetScript() {
    // clang-format off
    std::vector<TileMerge::Tile> board{
        {{4, 2}, 5}, {{4, 3}, 5}, {{4, 4}, 6},
        {{3, 2}, 4}, {{3, 3}, 3}, {{3, 4}, 6},
        {{2, 2}, 2}, {{2, 4}, 3},
        {{1, 0}, 1}, {{1, 1}, 1},
    };
    // clang-format on
    return {std::move(board), GUIDE_CONFIG(), GUIDE_TITLE, GUIDE_DESC};
}

}  // namespace GameMerged::GuideMergedUtils

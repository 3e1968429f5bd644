/*
 * Supplies the guide's opening board, steps and texts as one script.
 */
#include "games/zanth/rules/tutorial_zanth_utils.h"

namespace GameZanth::TutorialZanthUtils {

std::vector<TutorialHexInfo> GUIDE_CONFIG() {
    return {
        {0, 0, {{3, 8}}, {3, 8}, {0, 1, 1}, 600},
        {1, 0, {{3, 6}}, {3, 6}, {0, 1, 2}, 600},
        {3, -1, {}, {0, 0}, {}, 100},
    };
}

TileMerge::GuideScript GetScript() {
    // Around the second step's cell (3, 6) lie 2, 3, 4, 5 and 6, while (3, 8) is left empty for
    // the first step.
    return {
        .board = {{{4, 5}, 3}, {{4, 7}, 4}, {{3, 4}, 2}, {{3, 10}, 1}, {{2, 5}, 5}, {{2, 7}, 6}, {{2, 9}, 1}},
        .steps = GUIDE_CONFIG(),
        .titles = GUIDE_TITLE,
        .descriptions = GUIDE_DESC};
}

}  // namespace GameZanth::TutorialZanthUtils

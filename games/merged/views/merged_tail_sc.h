/*
 * Sets the shared merge trail to this board's cell positions and colours, with strips that differ
 * in length and in the time they take to shrink.
 */
#pragma once

#include "games/common/views/merge_trail.h"
#include "games/merged/rules/utils_merged.h"

namespace GameMerged {

class MergedTailSc final : public MergeTrail {
public:
    // The trail is 15 narrower than a cell of 160. Its strips divide this width equally, and half
    // of it, 72.5, serves as both the overhang and the shrunk length.
    static constexpr float TAIL_SIZE = 145;
    static constexpr MergeTrailStyle STYLE{.cellPosition = UtilsMerged::GetBlockPos,
                                           .colorOf = UtilsMerged::GetColorOfNumber,
                                           .stripWidth = TAIL_SIZE / MergeTrailStyle::STRIP_COUNT,
                                           .cellStep = UtilsMerged::BLOCK_SIZE,
                                           .overhang = TAIL_SIZE / 2,
                                           .extraLengths = {0, -40, 0, -60, -20},
                                           .shrunkLength = TAIL_SIZE / 2,
                                           .shrinkSeconds = {0.3F, 0.24F, 0.27F, 0.18F, 0.18F},
                                           .seconds = 0.3F};

    MergedTailSc() : MergeTrail(STYLE) {}
};

}  // namespace GameMerged

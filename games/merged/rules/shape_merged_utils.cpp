/*
 * Turns a piece by rotating its offsets and looking the result up among the listed shapes, so
 * every orientation must be listed.
 */
#include "games/merged/rules/shape_merged_utils.h"

namespace GameMerged {

ShapeMergedInfo ShapeMergedUtils::QuarterTurn(const TileMerge::PieceShape& shape) {
    std::vector<Coords> turned;
    for (const Coords offset : shape.coordsList) {
        // Shape 11, {0, 0} and {0, 1}, becomes {1, 0} and {0, 0}, which is shape 12; four turns
        // lead back to 11.
        turned.emplace_back(shape.Extent().col - offset.col, offset.row);
    }
    return GetShapeByCoords(shape.groupID, turned);
}

}  // namespace GameMerged

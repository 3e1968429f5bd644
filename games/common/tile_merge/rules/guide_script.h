#pragma once

#include <span>
#include <vector>

#include "games/common/tile_merge/rules/board.h"

namespace TileMerge {

/// One step of a game's guide. The last step of a guide has no piece, and closes it.
struct GuideInfo {
    int step = 0;
    /// The tray slot of the step's piece; -1 without one.
    int shapeIndex = -1;
    /// The cells that the piece must cover.
    std::vector<Coords> targetPositionOnBoard;
    Coords cursorDestination;
    /// The piece as an entry of the stored tray: slot, shape id, powers.
    std::vector<int> shapeInfo;
    /// The height of the text above the board's centre.
    float textY = 0;

    Piece GetPiece() const { return {shapeInfo.at(1), {shapeInfo.begin() + 2, shapeInfo.end()}}; }
};

/// A scripted first game. Titles and descriptions go by the index of the step.
struct GuideScript {
    std::vector<Tile> board;
    std::vector<GuideInfo> steps;
    std::span<const char* const> titles;
    std::span<const char* const> descriptions;
};

}  // namespace TileMerge

#pragma once

#include <array>
#include <utility>
#include <vector>

#include "games/block1010/rules/position.h"

struct GuideInfo {
    static constexpr int NO_SHAPE = -1;

    int step = 0;
    /// The slot of the shape to drop.
    int shapeIndex = NO_SHAPE;
    /// The cells that it must cover.
    std::vector<Coords> targetPositionOnBoard;
    Coords cursorDestination;
    /// The text box's height above the centre of the board.
    float textY = 0;

    GuideInfo() = default;
    GuideInfo(int s, int i, std::vector<Coords> targetPos, Coords cursorDes, float y)
        : step(s),
          shapeIndex(i),
          targetPositionOnBoard(std::move(targetPos)),
          cursorDestination(cursorDes),
          textY(y) {}
};

/// The tutorial: two guided drops and a closing word.
namespace Guide1010Utils {

inline constexpr int STEP_COUNT = 3;
inline constexpr int CLOSING_STEP = STEP_COUNT - 1;

extern const std::array<GuideInfo, STEP_COUNT> GUIDE_CONFIG;
inline constexpr std::array<const char*, STEP_COUNT> GUIDE_TITLE{"Welcome to block puzzle", "Well done",
                                                                 "Good job"};
inline constexpr std::array<const char*, STEP_COUNT> GUIDE_DESC{
    "Let's do the first move", "Now, try this one", "Start your challenge now."};

/// The first drop fills row 2; the second fills row 4 and column 9.
Position1010 StartPosition();

}  // namespace Guide1010Utils

/*
 * Gathers one game's values in a plain record, whose counters start at zero and whose board starts
 * empty.
 */
#pragma once

#include <vector>

#include "engine/core/geometry.h"

/// A ball-and-brick game in progress.
struct GameState {
    int round = 0;
    int score = 0;
    int crushedBrick = 0;
    int ballFixed = 0;
    int ballBuff = 0;
    int ballBonus = 0;
    int ballTemp = 0;
    std::vector<int> boardInfo;
    Vec2 ballPosition;
};

#pragma once

#include <algorithm>

/// How a shown score climbs to the real one in about a second.
namespace RollUp {

inline constexpr int FRAMES = 60;

/// The points to add each frame to close `gap`.
constexpr int StepFor(int gap) {
    return gap > 0 ? (gap - 1) / FRAMES + 1 : 1;
}

/// One frame on from `shown`, and never past `score`.
constexpr int Advance(int shown, int step, int score) {
    return shown + std::min(step, score - shown);
}

}  // namespace RollUp

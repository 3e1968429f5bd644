/*
 * Looks up balls by id, gives their radii, and keeps the current and unlocked ids in the key-value
 * store. Nothing is cached: each question reads the store again, with the range of valid ids and
 * the default ball as guides.
 */
#include "legacy/brick/model/ball_utils.h"

#include <algorithm>
#include <vector>

#include "engine/host/key_value_store.h"
#include "shell/core/stored_values.h"

namespace BallUtils {
namespace {

constexpr const char* KEY_CURRENT_BALL = "KEY_CURRENT_BALL";
constexpr const char* KEY_UNLOCKED_BALLS = "KEY_UNLOCKED_BALLS";

constexpr IntRange BALL_IDS{1, BallConfig::BALL_COUNT};
/// How far a ball's picture reaches beyond its body.
constexpr float DRAWN_RIM = 4;

std::vector<int> UnlockedBalls() {
    return Stored::ReadList(KEY_UNLOCKED_BALLS, BALL_IDS, {BallConfig::DEFAULT_BALL});
}

}  // namespace

BallInfo GetBallInfo(int bid) {
    // Ids start at 1 and the table at 0, so ball 11 is at index 10.
    return BallConfig::BALL_INFOS[BALL_IDS.Contains(bid) ? bid - 1 : 0];
}

float GetBallRadius(const BallInfo& ballInfo) {
    switch (ballInfo.size) {
        case BallSize::SMALL:
            return 14;
        case BallSize::MEDIUM:
            return 17;
        case BallSize::LARGE:
            return 20;
    }
    // Reached only by a size outside the enum, such as the zero of a default `BallInfo`.
    return 16;
}

float GetBallRadiusPhysical(const BallInfo& ballInfo) {
    // A medium ball is drawn with radius 17 and collides with 13.
    return GetBallRadius(ballInfo) - DRAWN_RIM;
}

int GetCurrentBallID() {
    return Stored::ReadInt(KEY_CURRENT_BALL, BallConfig::DEFAULT_BALL, BALL_IDS);
}

BallInfo GetCurrentBallInfo() {
    return GetBallInfo(GetCurrentBallID());
}

void UseBall(int bid) {
    // Stored without a check that the ball exists or is unlocked; the range is applied on reading.
    Store().SetInt(KEY_CURRENT_BALL, bid);
}

bool IsBallUnlocked(int bid) {
    return std::ranges::count(UnlockedBalls(), bid) > 0;
}

void UnlockBall(int bid) {
    // Keeps ids without a ball out of the stored list.
    if (!BALL_IDS.Contains(bid)) return;
    std::vector<int> unlocked = UnlockedBalls();
    Stored::AppendIfAbsent(KEY_UNLOCKED_BALLS, unlocked, bid);
}

int GetUnlockBallCount() {
    return static_cast<int>(UnlockedBalls().size());
}

}  // namespace BallUtils

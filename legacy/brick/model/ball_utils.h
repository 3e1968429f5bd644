#pragma once

#include "legacy/brick/model/ball_config.h"

/// The balls' measures, and which of them the player has unlocked and uses.
namespace BallUtils {

/// The first ball for an unknown id.
BallInfo GetBallInfo(int bid);
/// As drawn.
float GetBallRadius(const BallInfo& ballInfo);
/// As it collides.
float GetBallRadiusPhysical(const BallInfo& ballInfo);

int GetCurrentBallID();
BallInfo GetCurrentBallInfo();
void UseBall(int bid);

bool IsBallUnlocked(int bid);
/// An unknown id is ignored.
void UnlockBall(int bid);
int GetUnlockBallCount();

}  // namespace BallUtils

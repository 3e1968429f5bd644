#pragma once

#include <map>
#include <string>

#include "games/watersort/rules/water_theme_config.h"

namespace GameWaterSort {

/// The side from which a source comes over its target.
enum class PouringDirection { FROM_LEFT = 0, FROM_RIGHT = 1 };

/// From the bottles' world positions. A target near a screen edge is approached from the inner side.
PouringDirection CalculatePouringDirection(float sourceX, float targetX);

/// The measures and timings of a pour.
namespace WaterConfig {

/// Units in a full bottle, in every rule of play.
inline constexpr int MAX_HEIGHT = 4;
inline constexpr float WATER_WIDTH = 150;
inline constexpr float TUBE_WIDTH = 160;
inline constexpr float TUBE_HEIGHT = 540;
/// How far above the target's centre the source's lip is held.
inline constexpr float POURING_POS_Y = 400;
inline constexpr float POURING_PREPARE_DURING = 0.4F;
inline constexpr float POURING_BACK_DURING = 0.35F;
/// The time that one unit takes.
inline constexpr float POURING_SPEED_BASE = 0.7F;

/// The first shape stands in for an unknown id.
const BottleConfig& GetBottleConfig(int bid);
/// The lip that the water leaves by.
Vec2 GetTubePivot(int bid, PouringDirection direction);
/// The tilt of a bottle that holds `height` units.
float GetStartPouringAngle(int bid, int height, PouringDirection direction);
float GetPouringDuring(int height);

/// Level number to the web address of its solution video.
std::map<int, std::string>& LEVEL_SOLUTIONS();
bool HasSolutionVideo(int level);
/// Empty without a video.
std::string GetSolutionVideoUrl(int level);

}  // namespace WaterConfig
}  // namespace GameWaterSort

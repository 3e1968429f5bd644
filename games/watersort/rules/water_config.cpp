/*
 * Answers the questions of a pour: from which side, about which lip, how far tilted and for how
 * long. The solution videos share the app's state, so they can be replaced through the returned
 * map.
 */
#include "games/watersort/rules/water_config.h"

#include <algorithm>

#include "engine/core/app_state.h"

namespace GameWaterSort {
namespace {

constexpr float NEAR_EDGE_X = 250;
constexpr float SECONDS_PER_FURTHER_UNIT = 0.35F;

struct SolutionVideos {
    std::map<int, std::string> addresses;
};

}  // namespace

PouringDirection CalculatePouringDirection(float sourceX, float targetX) {
    // With equal positions the target's sign decides. From -400 to -300 the source would come from
    // the left, but the target is at or beyond -250, so it comes from the right.
    bool fromRight = targetX < 0;
    if (sourceX < targetX) fromRight = targetX <= -NEAR_EDGE_X;
    if (sourceX > targetX) fromRight = targetX < NEAR_EDGE_X;
    return fromRight ? PouringDirection::FROM_RIGHT : PouringDirection::FROM_LEFT;
}

namespace WaterConfig {

const BottleConfig& GetBottleConfig(int bid) {
    const auto& shapes = WaterThemeConfig::BOTTLE_CONFIG;
    const auto* shape = std::ranges::find(shapes, bid, &BottleConfig::bottleId);
    return shape == shapes.end() ? shapes.front() : *shape;
}

Vec2 GetTubePivot(int bid, PouringDirection direction) {
    const Vec2 lip = GetBottleConfig(bid).pivotPos;
    // For shape 1 the lip at 0.956 is mirrored to 0.044.
    return direction == PouringDirection::FROM_LEFT ? lip : Vec2{1 - lip.x, lip.y};
}

float GetStartPouringAngle(int bid, int height, PouringDirection direction) {
    // The clamp keeps the index within the five angles: 3 units give index 1, which is 68.1
    // degrees for shape 1.
    const auto missing = static_cast<std::size_t>(MAX_HEIGHT - std::clamp(height, 0, MAX_HEIGHT));
    const float angle = GetBottleConfig(bid).angleList4.at(missing);
    return direction == PouringDirection::FROM_LEFT ? -angle : angle;
}

float GetPouringDuring(int height) {
    // A height outside 2 to 4 takes the time of one unit; 3 units take 0.7 + 2 * 0.35 = 1.4
    // seconds.
    if (height < 2 || height > MAX_HEIGHT) return POURING_SPEED_BASE;
    return POURING_SPEED_BASE + SECONDS_PER_FURTHER_UNIT * static_cast<float>(height - 1);
}

std::map<int, std::string>& LEVEL_SOLUTIONS() {
    return AppState<SolutionVideos>().addresses;
}

bool HasSolutionVideo(int level) {
    return LEVEL_SOLUTIONS().contains(level);
}

std::string GetSolutionVideoUrl(int level) {
    return HasSolutionVideo(level) ? LEVEL_SOLUTIONS().at(level) : "";
}

}  // namespace WaterConfig
}  // namespace GameWaterSort

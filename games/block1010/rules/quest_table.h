#pragma once

#include <array>
#include <vector>

enum class UnlockType {
    WATCH_VIDEO = 1,
    LOGIN_DAYS = 2,
    GET_SCORE = 3,
    USE_HAMMER = 4,
    PLAY_TIMES = 5,
    FIRST_PLAY = 6,
    STAR_BUY = 7,
};

/// A quest: what wins a group of turnable shapes.
struct UnlockCondition {
    int shapeGid;
    UnlockType conditionID;
    /// The progress needed; for `STAR_BUY` the price.
    int valueNeed;

    constexpr UnlockCondition(int gid, UnlockType condID, int value)
        : shapeGid(gid), conditionID(condID), valueNeed(value) {}
};

namespace Shape1010Utils {

/// The quests, in the order of their list.
inline constexpr std::array<UnlockCondition, 20> SHAPE_COLLECTION{{
    {1100, UnlockType::FIRST_PLAY, 1},    {1200, UnlockType::WATCH_VIDEO, 1},
    {1300, UnlockType::WATCH_VIDEO, 10},  {1400, UnlockType::LOGIN_DAYS, 2},
    {1500, UnlockType::LOGIN_DAYS, 3},    {1600, UnlockType::LOGIN_DAYS, 4},
    {1700, UnlockType::LOGIN_DAYS, 5},    {1800, UnlockType::LOGIN_DAYS, 10},
    {2200, UnlockType::LOGIN_DAYS, 15},   {2300, UnlockType::GET_SCORE, 5000},
    {2500, UnlockType::GET_SCORE, 10000}, {2700, UnlockType::GET_SCORE, 15000},
    {2800, UnlockType::GET_SCORE, 30000}, {2900, UnlockType::GET_SCORE, 50000},
    {3100, UnlockType::USE_HAMMER, 1},    {3200, UnlockType::USE_HAMMER, 10},
    {3300, UnlockType::USE_HAMMER, 100},  {3400, UnlockType::PLAY_TIMES, 5},
    {3500, UnlockType::PLAY_TIMES, 25},   {3600, UnlockType::PLAY_TIMES, 50},
}};

/// The first quest for a group that has none.
UnlockCondition GetUnlockCondition(int gid);
std::vector<int> GetShapeGroupList2Unlock();

}  // namespace Shape1010Utils

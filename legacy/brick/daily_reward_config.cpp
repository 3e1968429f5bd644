/*
 * Finds a day's reward in a table that repeats every nine days.
 */
#include "legacy/brick/daily_reward_config.h"

#include <algorithm>

namespace DailyRewardConfig {

constexpr int CYCLE_DAYS = 9;

std::optional<DailyRewardInfo> GetReward(int day, std::span<const DailyRewardInfo> table) {
    if (table.empty()) return std::nullopt;
    // Day 9 stays 9 and day 10 becomes 1. Days below 1 skip the wrap.
    const int dayOfCycle = day <= 0 ? day : (day - 1) % CYCLE_DAYS + 1;
    const auto found = std::ranges::find(table, dayOfCycle, &DailyRewardInfo::day);
    return found == table.end() ? table.front() : *found;
}

}  // namespace DailyRewardConfig

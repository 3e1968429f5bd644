#pragma once

#include <optional>
#include <span>
#include <vector>

struct DailyRewardInfo {
    int day = 0;
    std::vector<int> rewardList{};
};

namespace DailyRewardConfig {

inline constexpr std::span<const DailyRewardInfo> DAILY_REWARD_DEFINE{};

/// The entry for a day's place in the cycle of days 1 to 9, or else the first; none from an empty table.
std::optional<DailyRewardInfo> GetReward(int day,
                                         std::span<const DailyRewardInfo> table = DAILY_REWARD_DEFINE);

}  // namespace DailyRewardConfig

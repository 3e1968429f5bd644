#pragma once

#include <array>
#include <string_view>

#include "shell/core/brick_progress.h"

enum class BallSize { SMALL = 1, MEDIUM = 2, LARGE = 3 };

struct BallInfo {
    /// The kind of unlock condition under which a locked ball may be tried out.
    static constexpr int TRIAL_CONDITION = 2;

    int bid = 0;
    /// The skin's picture.
    int assetId = 0;
    /// Refers to a text that lives as long as the program.
    std::string_view name;
    BallSize size{};
    /// The kind of unlock condition, and the amount that it needs.
    int cond = 0;
    int unlockNeed = 0;
    bool canTry = false;

    constexpr BallInfo() = default;
    constexpr BallInfo(int id, int aid, std::string_view n, BallSize s, int unlockCond, int condNeed)
        : bid(id),
          assetId(aid),
          name(n),
          size(s),
          cond(unlockCond),
          unlockNeed(condNeed),
          canTry(unlockCond == TRIAL_CONDITION) {}
};

namespace BallConfig {

inline constexpr int DEFAULT_BALL = BrickProgress::DEFAULT_BALL;
inline constexpr int BUFF_BONUS_BALL = 15;
inline constexpr int BALL_COUNT = 45;

/// Fifteen skins in three sizes each, by id from 1.
extern const std::array<BallInfo, BALL_COUNT> BALL_INFOS;

}  // namespace BallConfig

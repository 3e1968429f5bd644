/*
 * Builds the table of balls at compile time by crossing the list of skins with the three sizes.
 * Ids and picture numbers come from positions, not from written values.
 */
#include "legacy/brick/model/ball_config.h"

namespace BallConfig {
namespace {

constexpr int SIZE_COUNT = 3;

struct Unlock {
    int cond;
    int need;
};

/// Small, medium and large.
using Unlocks = std::array<Unlock, SIZE_COUNT>;

// Each pair is a condition's kind and amount. The large ball here needs 300 of kind 2, so it can
// be tried out.
constexpr Unlocks BASIC{{{1, 0}, {0, 1}, {2, 300}}};
constexpr Unlocks SPORT{{{2, 100}, {1, 1}, {2, 300}}};
constexpr Unlocks PENGUIN{{{2, 300}, {2, 300}, {2, 300}}};
constexpr Unlocks PARROT{{{2, 300}, {2, 400}, {2, 400}}};
constexpr Unlocks ANIMAL{{{2, 300}, {2, 500}, {2, 700}}};

struct Skin {
    std::string_view name;
    Unlocks unlocks;
};

// Append new skins at the end and raise `BALL_COUNT` by three for each; inserting one earlier
// would shift the later ids, which players' stored choices refer to.
constexpr std::array<Skin, BALL_COUNT / SIZE_COUNT> SKINS{{
    {"Basic", BASIC},
    {"Football", SPORT},
    {"Basketball", SPORT},
    {"Baseball", SPORT},
    {"Volleyball", SPORT},
    {"Golf", SPORT},
    {"Tennis", SPORT},
    {"Penguin", PENGUIN},
    {"Parrot", PARROT},
    {"Flamingo", ANIMAL},
    {"Seal", ANIMAL},
    {"Bear", ANIMAL},
    {"Lion", ANIMAL},
    {"Panda", ANIMAL},
    {"Piggy", ANIMAL},
}};

// Row 10 has skin 3 and size 1: ball 11, picture 4, the medium Baseball, with condition 1 and need
// 1.
constexpr std::array<BallInfo, BALL_COUNT> MakeBalls() {
    std::array<BallInfo, BALL_COUNT> balls;
    for (int row = 0; row < BALL_COUNT; ++row) {
        const int skin = row / SIZE_COUNT;
        const int size = row % SIZE_COUNT;
        const Unlock unlock = SKINS[skin].unlocks[size];
        balls[row] = {row + 1,     skin + 1,   SKINS[skin].name, static_cast<BallSize>(size + 1),
                      unlock.cond, unlock.need};
    }
    return balls;
}

}  // namespace

constinit const std::array<BallInfo, BALL_COUNT> BALL_INFOS = MakeBalls();

}  // namespace BallConfig

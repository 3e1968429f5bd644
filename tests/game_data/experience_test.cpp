/*
 * Checks how stored experience turns into levels. The table of needs is read directly, while the
 * loading tests put raw numbers in the store and call InitUserData, then compare both what
 * DataHexUtils returns and what it wrote back. Settling happens on the first InitUserData after a
 * launch, so the loop relaunches before each case.
 */
#include <climits>

#include "games/zanth/data/data_hex_utils.h"
#include "tests/support/engine_fixture.h"

namespace GameZanth {
namespace {

using ExperienceTest = EngineFixture;

TEST(ExperienceTable, GivesTheNeedAtEachEdgeOfItsBands) {
    for (const auto& [level, need] : std::vector<std::pair<int, int>>{{1, 99},
                                                                      {2, 75},
                                                                      {5, 97},
                                                                      {6, 109},
                                                                      {20, 137},
                                                                      {21, 147},
                                                                      {40, 185},
                                                                      {41, 194},
                                                                      {80, 272},
                                                                      {81, 282},
                                                                      {100, 320},
                                                                      {101, 353},
                                                                      {1000, 3500}}) {
        EXPECT_EQ(ExpNeedFor(level), need) << level;
    }
    // The extreme ints must give a positive need too, so the calculation may neither overflow nor
    // drop to zero.
    EXPECT_GT(ExpNeedFor(INT_MAX), 0);
    EXPECT_GT(ExpNeedFor(INT_MIN), 0);
}

TEST_F(ExperienceTest, LoadingTurnsSurplusIntoLevelsAndSurvivesAnyNumber) {
    // A step costs the need of the level it leads to: from level 1, 200 pays 75 for level 2 and 82
    // for level 3, which leaves 43. A level of -60 or INT_MAX becomes 1 and keeps its experience,
    // and a negative experience becomes 0. At HIGHEST_LEVEL the surplus is cut.
    for (const auto& [stored, settled] : std::vector<std::pair<Experience, Experience>>{
             {{1, 200}, {3, 43}},
             {{1, 75}, {2, 0}},
             {{1, 74}, {1, 74}},
             {{7, -1}, {7, 0}},
             {{-60, 10}, {1, 10}},
             {{INT_MAX, 10}, {1, 10}},
             {{HIGHEST_LEVEL - 1, INT_MAX}, {HIGHEST_LEVEL, 3'500'002}}}) {
        SCOPED_TRACE(testing::Message() << stored.level << ", " << stored.exp);
        store.SetInt("KEY_HEX_LEVEL", stored.level);
        store.SetInt("KEY_CUR_EXP", stored.exp);
        Relaunch();
        DataHexUtils::InitUserData();
        EXPECT_EQ((Experience{DataHexUtils::GetLevel(), DataHexUtils::GetExp()}), settled);
        EXPECT_EQ((Experience{store.GetInt("KEY_HEX_LEVEL"), store.GetInt("KEY_CUR_EXP")}), settled);
    }
}

TEST_F(ExperienceTest, OnlyTheFirstLoadSettles) {
    DataHexUtils::InitUserData();
    // On a first load 200 would reach level 3, so level 1 shows that the second call did not
    // settle again.
    DataHexUtils::SetExp(200);
    DataHexUtils::InitUserData();
    EXPECT_EQ(DataHexUtils::GetLevel(), 1);
}

}  // namespace
}  // namespace GameZanth

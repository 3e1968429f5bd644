/*
 * Proves properties of the level files that ship with the app, by going through the levels
 * themselves. Wins is a small model of play: it applies taps to bottle states under the same rule
 * functions that the game's rules provide, so the solver's moves and the guide's taps are judged
 * independently of the scene. Further tests check the content of the levels, how the number of
 * colours grows, and that the generator still yields the same files. A change to the generator,
 * the solver or the pour rules can therefore fail here.
 */
#include <map>
#include <set>

#include "games/watersort/rules/game_solver.h"
#include "games/watersort/rules/pour_rules.h"
#include "games/watersort/rules/water_level_config.h"
#include "tests/support/engine_fixture.h"
#include "tools/water_levels/level_generator.h"

namespace GameWaterSort {
namespace {

using testing::Each;
using testing::Pair;

/// Whether these taps, sources and targets in turn, are all legal pours and win the level.
testing::AssertionResult Wins(const SortLevelInfo& info, const std::vector<int>& taps) {
    std::vector<BottleState> bottles;
    for (int index = 0; index < info.bottleCount; ++index) {
        bottles.push_back({.runs = RunsOf(info.UnitsOf(index))});
    }
    for (std::size_t tap = 0; tap < taps.size(); tap += 2) {
        // at() throws on an index outside the level or a source without a target, so a malformed
        // list cannot pass unnoticed.
        BottleState& source = bottles.at(taps.at(tap));
        BottleState& target = bottles.at(taps.at(tap + 1));
        if (&source == &target || !source.CanBeSource() ||
            JudgeSecondTap(source, target) != SecondTap::POUR) {
            return testing::AssertionFailure() << "pour " << tap / 2 << " is illegal";
        }
        // The amount is settled before either bottle changes. An empty target then gets a run of
        // height 0 for the water to be added to; otherwise the judgement above has ensured that
        // the top colours match.
        const int units = PourUnits(source, target);
        if (target.IsEmpty()) target.runs.push_back({source.TopColor(), 0});
        target.runs.back().height += units;
        source.runs.back().height -= units;
        // A spent run has to go, so that the back of the list is again the water on top.
        if (source.runs.back().height == 0) source.runs.pop_back();
    }
    // The shift binds tighter than the conditional, so "not won" is attached to the failure alone.
    return IsLevelWon(bottles) ? testing::AssertionSuccess() : testing::AssertionFailure() << "not won";
}

std::map<int, int> UnitsByColor(const SortLevelInfo& info) {
    std::map<int, int> units;
    for (const int color : info.colorInfo) {
        // Empty units are left out, so the size of the map is the number of colours.
        if (color != EMPTY_UNIT) ++units[color];
    }
    return units;
}

class WaterPackagedLevels : public EngineFixture {
protected:
    static SortLevelInfo Level(int level) { return WaterLevelConfig::GetLevelStr(level).value(); }
};

TEST_F(WaterPackagedLevels, TheSolversMovesWinEveryLevelUnderTheRulesOfPlay) {
    for (int level = 1; level <= WaterLevelConfig::TOTAL_LEVEL; ++level) {
        const SortLevelInfo info = Level(level);
        const auto moves = GameSolver::SolveLevel(info);
        ASSERT_TRUE(moves) << "level " << level;
        std::vector<int> taps;
        for (const GameSolver::MoveDef& move : *moves) {
            // Flattens each move into the source and target taps that Wins reads in pairs.
            taps.insert(taps.end(), {move.sourceIndex, move.destIndex});
        }
        ASSERT_TRUE(Wins(info, taps)) << "level " << level;
    }
}

TEST_F(WaterPackagedLevels, TheGuidesTapsWinItsLevels) {
    for (const int level : {1, 2, 3}) {
        EXPECT_TRUE(Wins(Level(level), GuideSteps(level))) << "level " << level;
    }
    EXPECT_FALSE(Level(3).challengeMode);
}

TEST_F(WaterPackagedLevels, EveryLevelIsNewUnsortedAndFitsTheScreen) {
    // Multisets ignore the order of bottles, so two levels that differ only in how their bottles
    // are arranged count as the same.
    std::set<std::multiset<std::vector<int>>> seen;
    for (int level = 1; level <= WaterLevelConfig::TOTAL_LEVEL; ++level) {
        SCOPED_TRACE(level);
        const SortLevelInfo info = Level(level);
        ASSERT_EQ(info.capacity, 4);
        ASSERT_LE(info.bottleCount, 15);
        // Colours run from 1 to 14, and each has exactly four units, enough to fill one bottle of
        // capacity 4.
        ASSERT_THAT(UnitsByColor(info), Each(Pair(testing::AllOf(testing::Ge(1), testing::Le(14)), 4)));

        std::multiset<std::vector<int>> bottles;
        for (int index = 0; index < info.bottleCount; ++index) {
            ASSERT_FALSE(BottleState{.runs = RunsOf(info.UnitsOf(index))}.IsComplete());
            bottles.insert(info.UnitsOf(index));
        }
        ASSERT_TRUE(seen.insert(bottles).second);
    }
}

TEST_F(WaterPackagedLevels, TheFirstLevelsGainOneColourAtATime) {
    std::size_t colors = 3;
    int bonusLevels = 0;
    for (int level = 4; level <= 110; ++level) {
        const SortLevelInfo info = Level(level);
        if (info.challengeMode) {
            ++bonusLevels;
            continue;
        }
        // Outside bonus levels, the count may stay or rise by one, but not fall or jump. From 3 to
        // 13 takes ten such rises within levels 4 to 110.
        ASSERT_THAT(UnitsByColor(info).size(), testing::AnyOf(colors, colors + 1)) << "level " << level;
        colors = UnitsByColor(info).size();
    }
    EXPECT_EQ(colors, 13);
    EXPECT_EQ(bonusLevels, 10);
}

TEST_F(WaterPackagedLevels, TheGeneratorMakesThemAgainByteForByte) {
    const auto files = GenerateLevelFiles();
    EXPECT_EQ(files.size(), 8);
    for (const auto& [path, text] : files) {
        // Compared as a plain condition, since an EXPECT_EQ would print both whole files on a
        // mismatch.
        EXPECT_TRUE(resources.Read(path) == text) << path;
    }
}

}  // namespace
}  // namespace GameWaterSort

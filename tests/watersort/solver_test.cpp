/*
 * Checks the level solver and the position type it searches with, on levels small enough to follow
 * by hand. Levels are written as the same text lines as in the level files, in which omitted units
 * are empty. Beyond solvable and hopeless levels, the tests fix the ranking of moves and the keys
 * by which positions are told apart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "games/watersort/rules/game_solver.h"

namespace GameWaterSort::GameSolver {
namespace {

using testing::IsEmpty;
using testing::Optional;

GameState Position(const char* line) {
    return GameState(SortLevelInfo(1, line));
}

TEST(WaterSolver, TellsASortedLevelFromAHopelessOne) {
    // A sorted level gives an empty list of moves, a hopeless one no list at all. The second level
    // has no room to pour, and the third has only three A units, which cannot fill a bottle.
    EXPECT_THAT(SolveLevel({1, "0,4,3;A,A,A,A,B,B,B,B"}), Optional(IsEmpty()));
    EXPECT_EQ(SolveLevel({1, "0,4,2;A,B,A,B,B,A,B,A"}), std::nullopt);
    EXPECT_EQ(SolveLevel({1, "0,4,4;A,B,A,B,B,A,B"}), std::nullopt);
}

TEST(WaterSolver, SolvesAtTheLevelsOwnCapacity) {
    // The bottles are ABA, BAB and an empty one, each of three units. Playing the moves must leave
    // one empty bottle and one full bottle of each colour.
    const SortLevelInfo info(1, "0,3,3;A,B,A,B,A,B");
    GameState state(info);
    const std::vector<MoveDef> moves = SolveLevel(info).value();
    for (const MoveDef& move : moves) {
        state.DoMove(move);
    }
    EXPECT_EQ(state.ToString(), "-1-1-1,111,222");
}

// In "B,A,A,-1,B,B,A" only one of the two A units fits, and splitting the run ranks lowest, at -2.
// Filling up a bottle of three with a single unit ranks highest, at 5.
TEST(WaterSolver, RanksTheMoveOfTheFirstBottleIntoTheSecond) {
    const std::pair<const char*, const char*> cases[] = {
        {"0,4,2;B,A,-1,-1,A,A,A", "0 -> 1, height: 1, color: 1,priority: 5"},
        {"0,4,2;A,-1,-1,-1,A,A", "0 -> 1, height: 1, color: 1,priority: 4"},
        {"0,4,2;B,A,-1,-1,A", "0 -> 1, height: 1, color: 1,priority: 2"},
        {"0,4,2;A,B,B", "0 -> 1, height: 2, color: 2,priority: 1"},
        {"0,4,2;A,A,-1,-1,A", "0 -> 1, height: 2, color: 1,priority: 0"},
        {"0,4,2;B,A,A,A,A", "0 -> 1, height: 3, color: 1,priority: -1"},
        {"0,4,2;B,A,A,-1,B,B,A", "0 -> 1, height: 1, color: 1,priority: -2"},
        {"0,4,2;A,A", ""},           // one colour into an empty bottle
        {"0,4,2;A,A,A,-1,B,A", ""},  // out of a bottle that lacks one unit
        {"0,4,2;B,A,-1,-1,A,B", ""},
    };
    for (const auto& [line, expected] : cases) {
        const std::vector<MoveDef> moves = Position(line).GetAllPossibleMoves();
        // With two bottles, a move out of bottle 0 can only go into bottle 1, so the first match
        // is the one in question.
        const auto move = std::ranges::find(moves, 0, &MoveDef::sourceIndex);
        EXPECT_EQ(move == moves.end() ? "" : move->ToString(), expected) << line;
        EXPECT_TRUE(std::ranges::is_sorted(moves, std::greater{}, &MoveDef::priority)) << line;
    }
}

TEST(WaterSolver, KeysIgnoreTheOrderOfBottlesAndNothingElse) {
    const GameState position = Position("0,4,2;3,-1,-1,-1,1,12");
    EXPECT_EQ(position.ToString(), "112-1-1,3-1-1-1");
    EXPECT_EQ(position.Key(), Position("0,4,2;1,12,-1,-1,3").Key());
    EXPECT_NE(position.Key(), Position("0,4,2;1,-1,-1,-1,12,3").Key());

    // The units 11, 2 and 1, 12 both read "112" as text, so ToString cannot tell these positions
    // apart, but Key must.
    const GameState lookalike = Position("0,4,2;3,-1,-1,-1,11,2");
    EXPECT_EQ(lookalike.ToString(), position.ToString());
    EXPECT_NE(lookalike.Key(), position.Key());
}

TEST(WaterSolver, SolvesALevelWhoseColoursRunTogetherAsText) {
    // The two full bottles, 11,1,11,1 and 1,11,11,1, both read "111111". A search that compared
    // text would confuse positions here.
    EXPECT_NE(SolveLevel({1, "0,4,3;11,1,11,1,1,11,11,1"}), std::nullopt);
}

}  // namespace
}  // namespace GameWaterSort::GameSolver

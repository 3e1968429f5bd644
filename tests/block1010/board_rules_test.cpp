/*
 * Checks the block puzzle's rules without launching the app: where a shape lands or fits, which
 * lines a drop clears and in what order, which saved positions are accepted, and what a finished
 * game pays. Boards are written as conditions on row and column, which the helpers turn into cell
 * sets.
 */
#include <set>
#include <string>
#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "games/block1010/rules/fit.h"
#include "games/block1010/rules/line_clearing.h"
#include "games/block1010/rules/position.h"
#include "games/block1010/rules/rewards.h"

using Shape1010Utils::GetShapeInfo;
using testing::ElementsAre;

namespace {

template <class Predicate>
CellSet CellsWhere(Predicate holds) {
    CellSet cells;
    for (int row = 0; row < Utils1010::ROWS; ++row) {
        for (int col = 0; col < Utils1010::COLS; ++col) {
            if (holds(row, col)) cells.Insert({row, col});
        }
    }
    return cells;
}

CellSet FullLines(const std::set<int>& rows, const std::set<int>& cols) {
    return CellsWhere([&](int row, int col) { return rows.contains(row) || cols.contains(col); });
}

// A cell hit at two different distances gives two entries, while equal distances merge into one.
std::set<int> DistancesAt(const CrushWave& wave, Coords cell) {
    std::set<int> distances;
    for (const auto& hit : wave.hits) {
        if (hit.cell == cell) distances.insert(hit.distance);
    }
    return distances;
}

}  // namespace

TEST(BlockFit, AShapeLandsWithinHalfACellOnEmptyCellsOnly) {
    const CellSet blocks = CellsWhere([](int row, int col) { return row == 5 && col == 6; });
    const auto landing = [&blocks](int shape, Coords cell, Vec2 off) {
        return Fit1010::LandingCells(blocks, GetShapeInfo(shape), Utils1010::GetBlockPos(cell) + off);
    };
    // Cells are 105 apart around the board's middle, so column 9 lies at 4.5 * 105 = 472.5 and row
    // 0 at the negative of that.
    EXPECT_EQ(Utils1010::GetBlockPos(0, 9), (Vec2{472.5F, -472.5F}));
    EXPECT_THAT(landing(2, {0, 0}, {-52, 52}), ElementsAre(Coords{0, 0}, Coords{0, 1}));
    EXPECT_THAT(landing(2401, {2, 0}, {}), ElementsAre(Coords{2, 0}, Coords{1, 1}, Coords{0, 2}));
    // Half a cell is 52.5. An offset of 52 still snaps to the cell, but exactly 52.5 belongs to
    // neither neighbour.
    EXPECT_THAT(landing(2, {0, 0}, {52.5F, 0}), ElementsAre()) << "between two cells";
    EXPECT_THAT(landing(2, {5, 5}, {}), ElementsAre()) << "its second cell is taken";
    EXPECT_THAT(landing(2, {5, 9}, {}), ElementsAre()) << "over the edge";
}

TEST(BlockFit, OnlyATurnableShapeMayFitInAnotherTurn) {
    // Only rows 7, 8 and 9 of column 9 are empty, an upright gap of three. Shape 3401 fits it only
    // after a turn.
    const CellSet blocks = CellsWhere([](int row, int col) { return col != 9 || row < 7; });
    EXPECT_TRUE(Fit1010::HasSolution(blocks, GetShapeInfo(5)));
    EXPECT_FALSE(Fit1010::HasSolutionInAnyTurn(blocks, GetShapeInfo(4)));
    EXPECT_FALSE(Fit1010::HasSolution(blocks, GetShapeInfo(3401)));
    EXPECT_TRUE(Fit1010::HasSolutionInAnyTurn(blocks, GetShapeInfo(3401)));
    EXPECT_FALSE(Fit1010::HasSolutionInAnyTurn(blocks, GetShapeInfo(3501)));
}

TEST(BlockLines, EachFullLineThroughTheDropCountsOnce) {
    struct Case {
        std::set<int> rows;
        std::set<int> cols;
        std::vector<Coords> dropped;
        int combo;
        std::size_t effects;
    };
    // The first row is full but the drop missed it, so nothing is cleared. Where row 3 crosses
    // column 7, the shared cell counts once if both lines reach it at the same distance, giving 10
    // + 10 - 1 = 19. In the last case it is 2 from (3, 5) but 1 from (4, 7), so both effects
    // remain and make 20.
    const std::vector<Case> cases{
        {{3}, {}, {{4, 4}}, 0, 0},
        {{3}, {}, {{3, 4}, {3, 5}}, 1, 10},
        {{3, 4, 5}, {}, {{3, 0}, {4, 0}, {5, 0}}, 3, 30},
        {{3}, {7}, {{3, 7}}, 2, 19},
        {{3}, {7}, {{3, 6}, {4, 7}}, 2, 19},
        {{3}, {7}, {{3, 5}, {4, 7}}, 2, 20},
    };
    for (const Case& c : cases) {
        const CrushWave wave = PlanCrushWave(FullLines(c.rows, c.cols), c.dropped);
        std::set<std::tuple<int, int, int>> effects;
        for (const auto& hit : wave.hits) {
            effects.emplace(hit.cell.row, hit.cell.col, hit.distance);
        }
        EXPECT_EQ(wave.combo, c.combo);
        EXPECT_EQ(effects.size(), c.effects);
    }
}

TEST(BlockLines, TheWaveRunsFromTheNearestSourceOnTheLine) {
    const CrushWave oneRow = PlanCrushWave(FullLines({2}, {}), {{2, 8}, {2, 7}});
    EXPECT_THAT(DistancesAt(oneRow, {2, 8}), ElementsAre(0));
    // This cell was dropped too, yet it is hit at distance 1: the whole row runs from (2, 8)
    // alone.
    EXPECT_THAT(DistancesAt(oneRow, {2, 7}), ElementsAre(1));
    EXPECT_THAT(DistancesAt(oneRow, {2, 0}), ElementsAre(8));

    const CrushWave crossing = PlanCrushWave(FullLines({2}, {5}), {{2, 3}, {2, 4}, {2, 5}});
    // Column 5 starts from (2, 5), which is 4 away. Counting from (2, 3) would give 6.
    EXPECT_THAT(DistancesAt(crossing, {2, 9}), ElementsAre(4)) << "from the column's source";
}

TEST(BlockPosition, AnImpossibleOneIsRefusedWhole) {
    const auto sound = Position1010::Parse({9, 0, 5, 0, 9, 0}, {2, 3602, 5, 0, 1, 0});
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->blocks.at(0).cell, Coords(9, 0));
    EXPECT_EQ(sound->offers.at(0), (Shape1010Utils::Offer{2, 3602, 5}));

    using List = std::vector<int>;
    // In turn: an incomplete triple, a row past the edge, a negative column, a colour above 5, and
    // one cell filled twice.
    for (const List& board : {List{1, 1}, {10, 0, 0}, {0, -1, 0}, {0, 0, 6}, {1, 1, 0, 1, 1, 2}}) {
        EXPECT_FALSE(Position1010::Parse(board, {})) << testing::PrintToString(board);
    }
    // In turn: an incomplete triple, slots 3 and -1 outside 0 to 2, an unknown shape, a negative
    // colour, and one slot used twice.
    for (const List& shapes : {List{0}, {3, 1, 0}, {-1, 1, 0}, {0, 20, 0}, {0, 1, -1}, {1, 1, 0, 1, 2, 1}}) {
        EXPECT_FALSE(Position1010::Parse({}, shapes)) << testing::PrintToString(shapes);
    }
}

TEST(BlockRewards, AGameOverPaysByTheScore) {
    // From 100 points on, a game pays a hundredth of its score rounded down, with at most 100
    // coins: 9999 gives 99, and 12345 stops at 100. Below 100 points it pays a flat 5.
    for (const auto& [score, coins] : {std::pair{0, 5}, {99, 5}, {100, 1}, {9999, 99}, {12345, 100}}) {
        EXPECT_EQ(Rewards1010::GameOverCoins(score), coins) << score;
    }
}

/*
 * Checks the rules both games share, and those of each, on boards built straight from lists of
 * tiles, with no scene. A tile is a cell of row and column with a power. The tests go from the
 * geometry and the shapes to fitting, merge groups and their trails, then dealing and the reading
 * of saved games. The dealing tests that use chance draw thousands of times and compare counts.
 */
#include <map>

#include "games/common/tile_merge/rules/dealing.h"
#include "games/common/tile_merge/rules/merge_path.h"
#include "games/common/tile_merge/rules/saved_game.h"
#include "games/merged/rules/shape_merged_utils.h"
#include "games/merged/rules/utils_merged.h"
#include "games/zanth/rules/shape_zanth_utils.h"
#include "games/zanth/rules/utils_hex.h"
#include "tests/support/engine_fixture.h"

namespace TileMerge {
namespace {

using GameMerged::ShapeMergedUtils;
using GameMerged::UtilsMerged;
using GameZanth::ShapeZanthUtils;
using GameZanth::UtilsHex;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Cells = std::vector<Coords>;

class TileMergeRules : public EngineFixture {
protected:
    /// Tiles of one power on all cells but `free`.
    static Board FullBut(const Geometry& geometry, const Cells& free) {
        std::vector<Tile> tiles;
        for (const Coords cell : geometry.cells) {
            if (std::ranges::find(free, cell) == free.end()) tiles.push_back({cell, 1});
        }
        return {geometry, tiles};
    }

    Geometry hex = UtilsHex::GetGeometry();
    Geometry square = UtilsMerged::GetGeometry();
};

TEST_F(TileMergeRules, CellsLieWhereTheyAreDrawn) {
    EXPECT_EQ(UtilsHex::GetBlockPos(0, 3), (Vec2{-225, -389}));
    EXPECT_EQ(UtilsHex::GetBlockPos(2, 11), (Vec2{375, -129}));
    EXPECT_EQ(UtilsHex::GetBlockPos(6, 9), (Vec2{225, 389}));
    EXPECT_EQ(UtilsMerged::GetBlockPos(0, 5), (Vec2{400, -400}));

    std::map<std::size_t, int> cellsByNeighbours;
    for (const Coords cell : hex.cells) {
        // `BlastCells` includes the cell itself, hence the 1 taken off.
        ++cellsByNeighbours[hex.BlastCells(cell).size() - 1];
    }
    // 6 corners, 12 other edge cells and 19 inner ones make the 37 cells.
    EXPECT_EQ(cellsByNeighbours, (std::map<std::size_t, int>{{3, 6}, {4, 12}, {6, 19}}));
    // A blast takes in the diagonal cell 1_4, which does not count as touching when a pair is
    // placed.
    EXPECT_THAT(square.BlastCells({0, 5}),
                ElementsAre(Coords{0, 5}, Coords{0, 4}, Coords{1, 4}, Coords{1, 5}));
}

TEST_F(TileMergeRules, PowersBeyondTheColoursAreWhite) {
    EXPECT_EQ(UtilsHex::GetColorOfNumber(10), Rgba::FromHex(0x8491A7));
    EXPECT_EQ(UtilsMerged::GetColorOfNumber(9), Rgba::FromHex(0xD15AB8));
    // Zero is below the colours; 11 and 10 are the first powers above them.
    for (const Rgba color :
         {UtilsHex::GetColorOfNumber(0), UtilsHex::GetColorOfNumber(11), UtilsMerged::GetColorOfNumber(10)}) {
        EXPECT_EQ(color, WHITE);
    }
}

TEST_F(TileMergeRules, APairTurnsClockwiseThroughEveryDirection) {
    Cells steps;
    // Shape 16 points along the first neighbour step, and six turns must follow the list in order.
    auto shape = ShapeZanthUtils::GetShapeInfo(16);
    for (int turn = 0; turn < 6; ++turn, shape = ShapeZanthUtils::GetShapeInfo(shape.nextShapeID)) {
        steps.emplace_back(shape.coordsList[1].row - shape.coordsList[0].row,
                           shape.coordsList[1].col - shape.coordsList[0].col);
    }
    EXPECT_THAT(steps, ElementsAreArray(hex.neighbourSteps));
    // The loop's last increment has made the sixth turn, so the cycle is closed.
    EXPECT_EQ(shape.shapeID, 16);

    for (const auto& [from, to] : {std::pair{11, 12}, {12, 13}, {13, 14}, {14, 11}}) {
        EXPECT_EQ(ShapeMergedUtils::QuarterTurn(ShapeMergedUtils::GetShapeInfo(from)).shapeID, to);
    }
    // Diagonal cells form no pair. An unknown shape id, such as 99, falls back to shape 1.
    EXPECT_THROW(ShapeMergedUtils::GetShapeByCoords(2, Cells{{0, 0}, {1, 1}}), std::invalid_argument);
    EXPECT_EQ(ShapeZanthUtils::GetShapeInfo(99).shapeID, 1);
    EXPECT_EQ(ShapeZanthUtils::GetFirstShapeOfGroup(2).shapeID, 11);
}

TEST_F(TileMergeRules, APieceFitsWhereSomeOrientationFindsFreeCells) {
    const Board slanted = FullBut(hex, {{3, 6}, {4, 7}});
    EXPECT_FALSE(slanted.HasSolutionForShape(*hex.FindShape(11)));
    EXPECT_TRUE(slanted.HasSolutionForGroup(PAIR_GROUP));
    // Shape 13 put on 4_7 covers 3_6 with its second tile; shape 11 points another way.
    EXPECT_THAT(slanted.CellsCovered(*hex.FindShape(13), {4, 7}), ElementsAre(Coords{4, 7}, Coords{3, 6}));

    // Neither a corner nor the two ends of a row touch.
    const Board scattered = FullBut(square, {{0, 5}, {1, 0}, {2, 1}});
    EXPECT_FALSE(scattered.HasSolutionForGroup(PAIR_GROUP));
    EXPECT_TRUE(scattered.HasSolutionForGroup(SINGLE_GROUP));
    EXPECT_FALSE(FullBut(hex, {}).HasSolutionForGroup(SINGLE_GROUP));
}

TEST_F(TileMergeRules, AGroupIsFoundBreadthFirstWithItsRoutes) {
    // The 2_7 tile has another power and cuts off 1_6, which therefore stays out of the group.
    const Board board(
        hex, {{{3, 10}, 2}, {{3, 4}, 2}, {{3, 8}, 2}, {{4, 7}, 2}, {{3, 6}, 2}, {{2, 7}, 3}, {{1, 6}, 2}});
    const Board::Group group = board.GetSameNumberFrom({3, 6});
    Cells cells;
    for (const auto& member : group) {
        cells.push_back(member.cell);
    }
    EXPECT_EQ(cells, (Cells{{3, 6}, {4, 7}, {3, 8}, {3, 4}, {3, 10}}));
    // A route leaves out the member's own cell and ends at the root.
    EXPECT_EQ(group.back().mergeRoute, (Cells{{3, 8}, {3, 6}}));
}

TEST_F(TileMergeRules, TrailsFollowThePathsAndWaitAtBends) {
    // A trail covers one straight run, so four tiles in a row give one. Its wait is one more than
    // the longest wait among the trails that end where it starts, or 0 if there are none: in the
    // last case 1 + 1 = 2 for the shared run.
    const struct {
        Cells group;  // the root first
        std::vector<std::string> trails;
    } cases[] = {
        {{{2, 2}, {2, 1}, {3, 2}}, {"From (2,1) To (2,2) 0", "From (3,2) To (2,2) 0"}},
        {{{0, 0}, {0, 1}, {0, 2}, {0, 3}}, {"From (0,3) To (0,0) 0"}},
        {{{0, 0}, {0, 1}, {1, 1}, {1, 2}},
         {"From (1,2) To (1,1) 0", "From (1,1) To (0,1) 1", "From (0,1) To (0,0) 2"}},
        // Two branches share the last segment, which waits for the one with more bends.
        {{{2, 0}, {2, 1}, {1, 1}, {0, 1}, {3, 1}, {3, 2}},
         {"From (0,1) To (2,1) 0", "From (2,1) To (2,0) 2", "From (3,2) To (3,1) 0",
          "From (3,1) To (2,1) 1"}},
    };
    for (const auto& [cells, expected] : cases) {
        std::vector<Tile> tiles;
        for (const Coords cell : cells) {
            tiles.push_back({cell, 3});
        }
        std::vector<std::string> trails;
        for (const TailRoute& trail : PlanTrails(Board(square, tiles).GetSameNumberFrom(cells.front()))) {
            trails.push_back(trail.ToString() + ' ' + std::to_string(trail.waitLength));
        }
        EXPECT_EQ(trails, expected);
    }
}

TEST_F(TileMergeRules, ZanthDealsUpToTheHighestTileThatTouchesFreeSpace) {
    // An empty board allows powers up to 2, and a 9 is cut to 7. In the last case the 6 in the
    // corner has its three neighbours filled, so the 3 decides.
    const struct {
        std::vector<Tile> tiles;
        int highest;
    } cases[] = {
        {{}, 2},
        {{{{3, 6}, 1}}, 1},
        {{{{3, 6}, 9}}, 7},
        {{{{0, 3}, 6}, {{0, 5}, 1}, {{1, 2}, 3}, {{1, 4}, 2}}, 3},
    };
    for (const auto& [tiles, highest] : cases) {
        EXPECT_EQ(GetAvailablePowerList({hex, tiles}), PowersUpTo(highest));
    }
}

TEST_F(TileMergeRules, TavrelDealsDifferentPowersAndSeldomASeven) {
    constexpr int DRAWS = 4000;
    for (const auto& [onBoard, highest] : {std::pair{1, 2}, {5, 5}, {7, 7}, {9, 6}}) {
        std::map<int, int> dealt;
        for (int draw = 0; draw < DRAWS; ++draw) {
            const std::vector<int> powers = GenerateNumbers({square, {{{0, 0}, onBoard}}}, 2, random);
            ASSERT_NE(powers.at(0), powers.at(1));
            ++dealt[powers[0]];
        }
        EXPECT_EQ(std::ssize(dealt), highest);
        EXPECT_EQ(dealt.rbegin()->first, highest);
        // Comes after the two checks above, since `dealt[7]` adds the key when it is missing. The
        // limit is 80 draws of 4000.
        EXPECT_LT(dealt[7], DRAWS / 50);
    }
}

TEST_F(TileMergeRules, OneRefillInThreeIsAPair) {
    std::map<int, int> refills;
    int singles = 0;
    for (int draw = 0; draw < 9000; ++draw) {
        ++refills[ShapeZanthUtils::GetRandomShape2Fill().shapeID];
        singles += ShapeMergedUtils::GetRandomShape().rotatable ? 0 : 1;
    }
    for (const auto& shape : ShapeZanthUtils::SHAPE_DEFINE) {
        // A third of 9000 is 3000 pairs, spread over six directions at 500 each; the singles make
        // 6000.
        EXPECT_NEAR(refills[shape.shapeID], shape.CanRotate() ? 500 : 6000, 150);
    }
    EXPECT_NEAR(singles, 4500, 200);
}

TEST_F(TileMergeRules, ASavedGameIsTakenWholeOrNotAtAll) {
    const auto saved = ParseSavedGame(hex, {3, 6, 2, 4, 5, 10}, {{0, 11, 3, 1}});
    ASSERT_TRUE(saved);
    EXPECT_THAT(ToBoardInfo(saved->tiles), ElementsAre(3, 6, 2, 4, 5, 10));
    EXPECT_EQ(ToShapeEntry(0, saved->piece.value()), "0,11,3,1");

    // An incomplete triple, a cell between those of row 3, a row off the board, powers 0 and 11,
    // and one cell given twice.
    const std::vector<std::vector<int>> boards{{3, 6},    {3, 5, 1},  {7, 4, 1},
                                               {3, 6, 0}, {3, 6, 11}, {3, 6, 1, 3, 6, 2}};
    for (const auto& board : boards) {
        EXPECT_FALSE(ParseSavedGame(hex, board, {})) << testing::PrintToString(board);
    }
    // No shape, no power, a first number other than 0, a shape Tavrel lacks, a pair with one
    // power, a single with two, and a power out of range.
    const std::vector<std::vector<int>> entries{{0},        {0, 1},       {1, 1, 1}, {0, 15, 1, 2},
                                                {0, 11, 1}, {0, 1, 1, 1}, {0, 1, 40}};
    for (const auto& entry : entries) {
        EXPECT_FALSE(ParseSavedGame(square, {}, {entry})) << testing::PrintToString(entry);
    }
    EXPECT_FALSE(ParseSavedGame(square, {}, {{0, 1, 1}, {0, 1, 1}}));
}

}  // namespace
}  // namespace TileMerge

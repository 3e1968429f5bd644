/*
 * Checks the rules of the two number games by calling them directly, first on boards written as
 * pictures, then for geometry, labels, draws and rewards. BlocksOf turns a picture into blocks for
 * one board shape, in reading order. A picture stands as on the screen: with SHOOT the first
 * string is row 6, with DROP the last string is row 0. Cells are written row first, then column.
 */
#include <map>

#include <gmock/gmock.h>

#include "games/number2048/rules/block_label.h"
#include "games/number2048/rules/drop2048_utils.h"
#include "games/number2048/rules/merge_rule.h"
#include "games/number2048/rules/rewards.h"
#include "games/number2048/rules/shoot2048_utils.h"
#include "tests/number2048/board_picture.h"

namespace {

using testing::ElementsAre;

constexpr BoardShape SHOOT = Shoot2048Config::SHAPE;
constexpr BoardShape DROP = Drop2048Config::SHAPE;

std::string CellsOf(const Blocks& blocks) {
    std::string cells;
    for (const BoardBlock& block : blocks) {
        cells += (cells.empty() ? "" : " ") + block.cell.ToString();
    }
    return cells;
}

TEST(NumberMergeRule, FindsTheMatchAndEachGamesTarget) {
    struct Case {
        const char* what;
        Picture board;
        Coords start;
        /// The block that the player has just played.
        Coords played;
        const char* match;
        Coords shootTarget;
        Coords dropTarget;
    };
    // No block lies here, so a case with NONE marks no block as played.
    constexpr Coords NONE{-1, -1};
    // A match holds the start and its equal neighbours; only a lone neighbour adds its own, so
    // "1111" gives three blocks from either start. Lines, L and T gather at the block that touches
    // the others. The games differ on a column pair, where shoot takes row 1 and drop row 0, and
    // on the plus, where drop takes the played block or else the start.
    const std::vector<Case> cases{
        {"pair in a column", {"1", "1"}, {0, 0}, {0, 0}, "0,0 1,0", {1, 0}, {0, 0}},
        {"pair in a row, other played", {"11"}, {0, 0}, {0, 1}, "0,0 0,1", {0, 1}, {0, 1}},
        {"pair in a row, a tie", {"11"}, {0, 1}, NONE, "0,1 0,0", {0, 1}, {0, 1}},
        {"line from its end", {"111"}, {0, 0}, {0, 0}, "0,0 0,1 0,2", {0, 1}, {0, 1}},
        {"L from its end", {"12", "11"}, {1, 0}, {1, 0}, "1,0 0,0 0,1", {0, 0}, {0, 0}},
        {"a lone neighbour reaches one step", {"1111"}, {0, 0}, NONE, "0,0 0,1 0,2", {0, 1}, {0, 1}},
        {"two neighbours reach no further", {"1111"}, {0, 1}, NONE, "0,1 0,0 0,2", {0, 1}, {0, 1}},
        {"T from its foot", {"212", "111"}, {1, 1}, {1, 1}, "1,1 0,1 0,0 0,2", {0, 1}, {0, 1}},
        {"plus", {".1.", "111", "212"}, {1, 1}, {2, 1}, "1,1 1,0 1,2 0,1 2,1", {1, 1}, {2, 1}},
        {"plus from an arm", {".1.", "111", "212"}, {1, 0}, NONE, "1,0 1,1 1,2 0,1 2,1", {1, 1}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Blocks board = BlocksOf(c.board, DROP);
        for (BoardBlock& block : board) {
            if (block.cell == c.played) block.priority = CombinePriority::DROP_BY_USER;
        }
        const Blocks match = MergeRule::MatchList(board, *NumberBoard::BlockAt(board, c.start));
        EXPECT_EQ(CellsOf(match), c.match);
        EXPECT_EQ(MergeRule::ShootTarget(match), c.shootTarget);
        EXPECT_EQ(MergeRule::DropTarget(match), c.dropTarget);
    }
}

TEST(NumberMergeRule, DiagonalsDoNotJoinAndAConnectedGroupHasNoLimit) {
    // The block at 1,0 meets 0,1 only at a corner and stays alone. The group from 1,4 runs on to
    // 0,1, where MatchList would have ended at 0,3.
    const Blocks board = BlocksOf({"1...1", "21111"}, DROP);
    EXPECT_EQ(CellsOf(MergeRule::MatchList(board, board[0])), "1,0");
    EXPECT_EQ(CellsOf(MergeRule::ConnectedGroup(board, board[1])), "1,4 0,4 0,3 0,2 0,1");
}

TEST(NumberMergeRule, PowerGrowsByTheBlocksAbsorbedUpToTheHighest) {
    // Each block absorbed adds one, so four blocks of power 3 give 3 + 3 = 6.
    EXPECT_EQ(MergeRule::MergedPower(BlocksOf({"3333"}, DROP)), 6);
    EXPECT_EQ(MergeRule::MergedPower(BlocksOf({"ttt"}, DROP)), NumberBoard::HIGHEST_POWER);
}

TEST(NumberBoardRules, GravityClosesGapsTowardsEachGamesEdge) {
    // The moves have to be applied in this order: the block from row 3 goes to 5,0, which the
    // first move has just vacated.
    EXPECT_THAT(NumberBoard::GravityMoves(BlocksOf({".1", "2.", ".3", "4."}, SHOOT), SHOOT),
                ElementsAre(BlockMove{{5, 0}, {6, 0}}, BlockMove{{3, 0}, {5, 0}}, BlockMove{{4, 1}, {5, 1}}));
    EXPECT_THAT(NumberBoard::GravityMoves(BlocksOf({"4.", ".3", "2.", ".1"}, DROP), DROP),
                ElementsAre(BlockMove{{1, 0}, {0, 0}}, BlockMove{{3, 0}, {1, 0}}, BlockMove{{2, 1}, {1, 1}}));
}

TEST(NumberBoardRules, ABlockStopsAtTheEndOfItsStack) {
    // Column 0 is empty, column 1 holds six blocks and leaves row 0 free, and column 2 is full and
    // has no landing row.
    const Blocks hanging = BlocksOf({".11", ".22", ".11", ".22", ".11", ".22", "..1"}, SHOOT);
    EXPECT_EQ(NumberBoard::LandingRow(hanging, SHOOT, 0), 6);
    EXPECT_EQ(NumberBoard::LandingRow(hanging, SHOOT, 1), 0);
    EXPECT_EQ(NumberBoard::LandingRow(hanging, SHOOT, 2), std::nullopt);

    const Blocks standing = BlocksOf({".1", ".2"}, DROP);
    EXPECT_EQ(NumberBoard::LandingRow(standing, DROP, 0), 0);
    EXPECT_EQ(NumberBoard::LandingRow(standing, DROP, 1), 2);
}

TEST(NumberGeometry, CellsAndColumnsMeetAtTheirEdges) {
    EXPECT_EQ(Shoot2048Utils::GetBlockPos(6, 0), (Vec2{-340, 510}));
    EXPECT_EQ(Shoot2048Utils::GetStartPos(4), (Vec2{340, -680}));
    EXPECT_EQ(Drop2048Utils::GetBlockPos(0, 4), (Vec2{372, -465}));

    // Columns are 170 wide, so the board ends at 2.5 * 170 = 425, and both ends still belong to
    // it. An inner edge such as -255 belongs to the column on its right.
    const std::map<float, std::optional<int>> shootCols{
        {-426, {}}, {-425, 0}, {-255, 1}, {425, 4}, {426, {}}};
    for (const auto& [x, col] : shootCols) {
        EXPECT_EQ(Shoot2048Utils::ColAt(x), col) << x;
    }
    EXPECT_EQ(Drop2048Utils::ColAt(-280), 0);
    EXPECT_EQ(Drop2048Utils::ColAt(-279), 1);
}

TEST(NumberLooks, LabelsShrinkAndTheLastColourRepeats) {
    EXPECT_EQ(BlockLabel::ForShoot(13), (BlockLabel{"8192", 66}));
    EXPECT_EQ(BlockLabel::ForShoot(14), (BlockLabel{"16K", 80}));
    EXPECT_EQ(BlockLabel::ForDrop(14), (BlockLabel{"16384", 65}));
    // 2 to the power 32 no longer fits 32 bits, so the label needs a wider number.
    EXPECT_EQ(BlockLabel::ForDrop(32), (BlockLabel{"4294967296", 60}));
    EXPECT_EQ(Shoot2048Utils::GetColorByPower(1), Rgba::FromHex(0x8C80FB));
    EXPECT_EQ(Shoot2048Utils::GetColorByPower(25), Rgba::FromHex(0x3CA57F));
    EXPECT_EQ(Drop2048Utils::GetColorByPower(16), Rgba::FromHex(0xDC9B40));
}

TEST(NumberDraws, TheRarePowerComesAtItsOddsAndTheRestEvenly) {
    constexpr int DRAWS = 90'000;
    Random random(1);
    std::map<int, int> counts;
    for (int draw = 0; draw < DRAWS; ++draw) {
        ++counts[Shoot2048Config::NEW_BLOCKS.Draw(random)];
    }
    // This has to come before the lookups below, because operator[] would add a missing power. One
    // draw in nine gives 6, which is 10,000 of 90,000, and the other 80,000 are split among five
    // powers.
    ASSERT_EQ(counts.size(), 6U);
    EXPECT_NEAR(counts[6], 10'000, 400);
    for (int power = 1; power <= 5; ++power) {
        EXPECT_NEAR(counts[power], 16'000, 400) << power;
    }
}

TEST(NumberRewardRules, CoinsFollowScoreAndPower) {
    using namespace NumberRewards;
    const std::map<int, int> coinsByScore{{0, 0},      {255, 10},    {256, 11},
                                          {23039, 99}, {23040, 100}, {99999, 100}};
    for (const auto& [score, coins] : coinsByScore) {
        EXPECT_EQ(GetCoinBonus(score), coins) << score;
    }
    EXPECT_EQ(ScoreBonusFor(9), (ScoreBonus{16, 80}));
    EXPECT_EQ(ScoreBonusFor(13), (ScoreBonus{48, 240}));
    // A bonus needs a rise that reaches 9: 7 to 8 falls short, and 10 to 10 is no rise.
    EXPECT_TRUE(EarnsScoreBonus(8, 9));
    EXPECT_FALSE(EarnsScoreBonus(7, 8));
    EXPECT_FALSE(EarnsScoreBonus(10, 10));
}

}  // namespace

#pragma once

#include <optional>
#include <vector>

#include "shell/core/coords.h"

enum class BlockStatus {
    /// Settled in its cell. No other block counts as being on the board.
    ON_BOARD = 1,
    /// Under the player's control: waiting in the launcher, or falling.
    DROPPING = 2,
    /// Released, and on the way to its cell.
    TOUCHED_MOVING = 3,
};

/// A block's claim to be the one that others merge into. It lasts for one turn.
enum class CombinePriority {
    STABLE = 0,
    /// Moved by gravity.
    DROP_ON_CRUSH = 1,
    /// Played by the player.
    DROP_BY_USER = 2,
};

/// A settled block, which shows the value 2 to its `power`.
struct BoardBlock {
    Coords cell;
    int power = 1;
    CombinePriority priority = CombinePriority::STABLE;

    bool operator==(const BoardBlock&) const = default;
};

/// Blocks in the order in which they are drawn and saved. Row 0 is the bottom row.
using Blocks = std::vector<BoardBlock>;

enum class Gravity { UP, DOWN };

struct BoardShape {
    int rowCount;
    int colCount;
    Gravity gravity;

    constexpr bool Contains(Coords cell) const {
        return cell.row >= 0 && cell.row < rowCount && cell.col >= 0 && cell.col < colCount;
    }
    /// The row that lies `depth` rows from the edge that the stacks rest against.
    constexpr int RowAtDepth(int depth) const {
        return gravity == Gravity::DOWN ? depth : rowCount - 1 - depth;
    }
};

struct BlockMove {
    Coords from;
    Coords to;

    bool operator==(const BlockMove&) const = default;
};

/// Questions about a position of either number game.
namespace NumberBoard {

/// The highest power whose value fits an `int`. No block grows beyond it.
inline constexpr int HIGHEST_POWER = 30;

constexpr bool IsPower(int power) {
    return power >= 1 && power <= HIGHEST_POWER;
}

constexpr int ValueOf(int power) {
    return 1 << power;
}

/// A number that no other cell has.
constexpr int GetPositionHash(int row, int col) {
    constexpr int ROW_STRIDE = 17;
    return row * ROW_STRIDE + col;
}

/// By row, then by column: negative when `a` comes first, 0 for the same cell.
constexpr int CompareCoords(Coords a, Coords b) {
    return a.row != b.row ? a.row - b.row : a.col - b.col;
}

/// Null for an empty cell.
const BoardBlock* BlockAt(const Blocks& board, Coords cell);
/// 0 for an empty board.
int GetMaxPowerOnBoard(const Blocks& board);
/// -1 for an empty board.
int GetMaxRowOnBoard(const Blocks& board);

/// The row in which a block played into `col` stops; nothing when the column is full.
std::optional<int> LandingRow(const Blocks& board, BoardShape shape, int col);
bool IsColFull(const Blocks& board, BoardShape shape, int col);
/// True when no column can take another block.
bool IsFull(const Blocks& board, BoardShape shape);
/// The moves that close every gap, column by column, the block nearest the resting edge first. Made
/// in this order, no move ends on a taken cell.
std::vector<BlockMove> GravityMoves(const Blocks& board, BoardShape shape);

/// Row, column and power of each block.
std::vector<int> ToTriples(const Blocks& board);
/// Nothing when a cell is off the board or used twice, or a power is out of range.
std::optional<Blocks> FromTriples(const std::vector<int>& triples, BoardShape shape);

}  // namespace NumberBoard

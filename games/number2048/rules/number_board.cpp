/*
 * Answers questions about a position held as a plain list of blocks, where a cell is empty when no
 * block names it. `BlockAt` is the lookup behind landing, gravity and loading, and `LandingRow` in
 * turn settles whether a column or the whole board is full. Landing and gravity reach rows through
 * `RowAtDepth`, so the same loops serve both directions.
 */
#include "games/number2048/rules/number_board.h"

#include <algorithm>

namespace NumberBoard {

// The pointer leads into `board` and must not be used after the vector has changed.
const BoardBlock* BlockAt(const Blocks& board, Coords cell) {
    const auto found = std::ranges::find(board, cell, &BoardBlock::cell);
    return found == board.end() ? nullptr : &*found;
}

int GetMaxPowerOnBoard(const Blocks& board) {
    return board.empty() ? 0 : std::ranges::max(board, {}, &BoardBlock::power).power;
}

int GetMaxRowOnBoard(const Blocks& board) {
    int row = -1;
    for (const BoardBlock& block : board) {
        row = std::max(row, block.cell.row);
    }
    return row;
}

std::optional<int> LandingRow(const Blocks& board, BoardShape shape, int col) {
    std::optional<int> landing;
    // Walks in from the open end and stops at the first taken cell, so a gap beneath a block is
    // never chosen. With six rows, gravity down and rows 0 and 1 taken, it passes rows 5, 4 and 3
    // and settles on 2.
    for (int depth = shape.rowCount - 1; depth >= 0; --depth) {
        const int row = shape.RowAtDepth(depth);
        if (BlockAt(board, {row, col})) break;
        landing = row;
    }
    return landing;
}

bool IsColFull(const Blocks& board, BoardShape shape, int col) {
    return !LandingRow(board, shape, col);
}

bool IsFull(const Blocks& board, BoardShape shape) {
    for (int col = 0; col < shape.colCount; ++col) {
        if (!IsColFull(board, shape, col)) return false;
    }
    return true;
}

std::vector<BlockMove> GravityMoves(const Blocks& board, BoardShape shape) {
    std::vector<BlockMove> moves;
    for (int col = 0; col < shape.colCount; ++col) {
        // Counts the empty cells met so far, which is how far the next block moves. With gravity
        // down and rows 1 and 3 taken, the moves are 1 to 0 and 3 to 1.
        int gap = 0;
        for (int depth = 0; depth < shape.rowCount; ++depth) {
            const Coords cell{shape.RowAtDepth(depth), col};
            if (!BlockAt(board, cell)) {
                ++gap;
            } else if (gap > 0) {
                moves.push_back({cell, {shape.RowAtDepth(depth - gap), col}});
            }
        }
    }
    return moves;
}

std::vector<int> ToTriples(const Blocks& board) {
    std::vector<int> triples;
    for (const BoardBlock& block : board) {
        triples.insert(triples.end(), {block.cell.row, block.cell.col, block.power});
    }
    return triples;
}

// An empty list gives an empty board, not a failure. The triples carry no priority, so each block
// comes back as `STABLE`.
std::optional<Blocks> FromTriples(const std::vector<int>& triples, BoardShape shape) {
    constexpr std::size_t NUMBERS_PER_BLOCK = 3;
    if (triples.size() % NUMBERS_PER_BLOCK != 0) return std::nullopt;

    Blocks board;
    for (std::size_t index = 0; index < triples.size(); index += NUMBERS_PER_BLOCK) {
        const BoardBlock block{{triples[index], triples[index + 1]}, triples[index + 2]};
        if (!shape.Contains(block.cell) || !IsPower(block.power) || BlockAt(board, block.cell)) {
            return std::nullopt;
        }
        board.push_back(block);
    }
    return board;
}

}  // namespace NumberBoard

#pragma once

#include <string>
#include <vector>

#include "games/number2048/rules/number_board.h"

/// Rows of a board from the top down, one character a cell: "." for none, else the power as a digit,
/// with "a" for 10.
using Picture = std::vector<std::string>;

/// The picture lies against the edge that the stacks rest on, so it may leave out the empty rows.
inline Blocks BlocksOf(const Picture& picture, BoardShape shape) {
    int row = shape.gravity == Gravity::UP ? shape.rowCount : static_cast<int>(picture.size());
    Blocks board;
    for (const std::string& line : picture) {
        --row;
        for (std::size_t col = 0; col < line.size(); ++col) {
            if (line[col] == '.') continue;
            board.push_back({{row, static_cast<int>(col)}, std::stoi(line.substr(col, 1), nullptr, 36)});
        }
    }
    return board;
}

/// The shortest picture that `BlocksOf` turns into these blocks.
inline Picture PictureOf(const Blocks& board, BoardShape shape) {
    Picture picture;
    for (const BoardBlock& block : board) {
        const auto depth = static_cast<std::size_t>(shape.RowAtDepth(block.cell.row));
        if (picture.size() <= depth) picture.resize(depth + 1, std::string(shape.colCount, '.'));
        picture[depth][block.cell.col] = "0123456789abcdefghijklmnopqrstu"[block.power];
    }
    return shape.gravity == Gravity::UP ? picture : Picture(picture.rbegin(), picture.rend());
}

/*
 * A plain pair of row and column with value comparison and a text form; both start at zero, so a
 * default cell equals cell 0,0.
 */
#pragma once

#include <string>

/// A cell of a board.
struct Coords {
    int row = 0;
    int col = 0;

    constexpr Coords() = default;
    constexpr Coords(int r, int c) : row(r), col(c) {}

    constexpr bool operator==(const Coords&) const = default;
    constexpr bool Equals(Coords other) const { return *this == other; }
    constexpr bool IsZero() const { return row == 0 && col == 0; }
    /// Row, comma, column: "3,5".
    std::string ToString() const { return std::to_string(row) + ',' + std::to_string(col); }
};

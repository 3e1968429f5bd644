#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct LevelInfo {
    static constexpr std::size_t NUMBERS_PER_BRICK = 5;

    int level = 0;
    int ballCount = 0;
    /// For each brick: its row, column, `BrickType`, the hits that it takes and its colour.
    std::vector<int> content{};

    /// Reads what `ToString` writes. Throws `LevelError` for any other text.
    static LevelInfo Parse(std::string_view text);
    /// "level;balls;content", with the content joined by commas.
    std::string ToString() const;

    /// The bricks to crush, without the power-ups.
    int GetBrickCount() const;

    bool operator==(const LevelInfo&) const = default;
};

#pragma once

#include <optional>
#include <vector>

#include "games/block1010/rules/shape1010_utils.h"

/// The blocks on the board and the shapes in the tray, each in the order of their layer.
struct Position1010 {
    struct Block {
        Coords cell;
        int color = 0;
    };

    std::vector<Block> blocks{};
    std::vector<Shape1010Utils::Offer> offers{};

    /// From triples of row, column and colour, and of slot, shape id and colour. Nothing when any of
    /// them is impossible, or a cell or a slot comes twice.
    static std::optional<Position1010> Parse(const std::vector<int>& board, const std::vector<int>& shapes);
};

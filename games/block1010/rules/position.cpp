/*
 * Turns two flat lists of numbers into a position, or into nothing as soon as one entry breaks a
 * rule. Blocks and offers are checked one by one against those accepted before them, which is how
 * repeats are found. Two empty lists give an empty position.
 */
#include "games/block1010/rules/position.h"

#include <algorithm>
#include <cstddef>

#include "games/block1010/rules/fit.h"

namespace {

using Shape1010Utils::Offer;

constexpr std::size_t TRIPLE = 3;

bool IsColor(int color) {
    return color >= 0 && color < Utils1010::COLOR_TYPE;
}

bool IsPossible(const Offer& offer) {
    // GetShapeInfo answers an unknown id with the first shape, so only a matching id proves that
    // the shape exists.
    const bool knownShape = Shape1010Utils::GetShapeInfo(offer.shapeID).shapeID == offer.shapeID;
    return knownShape && offer.slot >= 0 && offer.slot < Utils1010::SHAPE_COUNT && IsColor(offer.color);
}

}  // namespace

std::optional<Position1010> Position1010::Parse(const std::vector<int>& board,
                                                const std::vector<int>& shapes) {
    // Whole triples keep the reads at `i + 1` and `i + 2` inside the lists.
    if (board.size() % TRIPLE != 0 || shapes.size() % TRIPLE != 0) return std::nullopt;

    Position1010 position;
    CellSet taken;
    for (std::size_t i = 0; i < board.size(); i += TRIPLE) {
        const Block block{{board[i], board[i + 1]}, board[i + 2]};
        // Rejects cells off the board as well as repeated ones, and must come before Insert, which
        // accepts only cells on the board.
        if (!Fit1010::IsAvailable(taken, block.cell) || !IsColor(block.color)) return std::nullopt;
        taken.Insert(block.cell);
        position.blocks.push_back(block);
    }
    for (std::size_t i = 0; i < shapes.size(); i += TRIPLE) {
        const Offer offer{shapes[i], shapes[i + 1], shapes[i + 2]};
        if (!IsPossible(offer) || std::ranges::count(position.offers, offer.slot, &Offer::slot) > 0)
            return std::nullopt;
        position.offers.push_back(offer);
    }
    return position;
}

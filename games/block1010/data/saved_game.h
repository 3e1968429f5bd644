#pragma once

#include <optional>

#include "games/block1010/rules/position.h"

/// The block puzzle's game in the store.
struct SavedGame1010 {
    Position1010 position{};
    int score = 0;
    int adRefreshTime = 0;
    int starRefreshTime = 0;

    /// Nothing when the stored game has ended, or is damaged, which is logged.
    static std::optional<SavedGame1010> Load();
    /// Empties the stored board, shapes and score.
    static void Clear();

    /// One call stores both, so that the score always goes with its board.
    static void SaveBoard(const std::vector<Position1010::Block>& blocks, int score);
    static void SaveShapes(const std::vector<Shape1010Utils::Offer>& offers);
};

#pragma once

#include <optional>
#include <span>
#include <vector>

#include "games/number2048/data/number_game_data.h"
#include "games/number2048/rules/number_board.h"
#include "shell/core/stored_values.h"

/// A game of Vadiv 2048 or Drop 2048, as it is stored between two turns.
struct SavedNumberGame {
    Blocks board;
    /// The blocks to come, in the game's own form. Empty when they have to be drawn afresh.
    std::vector<int> nextInfo;
    int score = 0;
    int reviveTimeAd = 0;
    int reviveTimeCoin = 0;
    CountMap stats;
    /// The cells of a booster's turn that was stored ahead of its chain, which is to run again.
    std::vector<Coords> unsettledCells;

    /// Nothing when the game is over, has no blocks, or is damaged, which is logged. `nextInfoForm`
    /// gives the range of each number of the next info; one of another length is left out.
    static std::optional<SavedNumberGame> Load(const NumberGameData& data, BoardShape shape,
                                               std::span<const IntRange> nextInfoForm);
    /// Stores the merge counts of all time along with it.
    void Save(NumberGameData& data) const;
};

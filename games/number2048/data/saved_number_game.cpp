/*
 * Gathers the separately stored pieces of a game into one value and writes them back. Loading is
 * all or nothing: a finished game or an empty board gives nothing quietly, while one unreadable
 * piece is logged and rejects the whole game. Optional results keep "damaged" apart from "empty",
 * which is a valid state for the next info, the counts and the unsettled cells.
 */
#include "games/number2048/data/saved_number_game.h"

#include <algorithm>

#include "engine/host/log.h"

std::optional<SavedNumberGame> SavedNumberGame::Load(const NumberGameData& data, BoardShape shape,
                                                     std::span<const IntRange> nextInfoForm) {
    if (data.IsGameOver()) return std::nullopt;

    const auto triples = data.GetBoardInfo();
    const auto board = triples ? NumberBoard::FromTriples(*triples, shape) : std::nullopt;
    // Stands before the damage check, so a board without blocks is not logged, even if another
    // piece can't be read.
    if (board && board->empty()) return std::nullopt;

    auto nextInfo = data.GetNextInfo();
    // A wrong length is forgiven, a wrong value is not: with a form of two ranges, a stored list
    // of one number becomes empty and is drawn afresh, but two numbers with one out of range make
    // the game damaged.
    if (nextInfo && nextInfo->size() != nextInfoForm.size()) nextInfo->clear();
    const auto isWithin = [](int number, IntRange range) { return range.Contains(number); };
    const bool nextInfoIsSound =
        nextInfo && (nextInfo->empty() || std::ranges::equal(*nextInfo, nextInfoForm, isWithin));

    const auto stats = data.GetBlockStatsOfSavedGame();
    const auto cells = data.GetUnsettledCells();
    const auto isOnBoard = [shape](Coords cell) { return shape.Contains(cell); };
    if (!board || !nextInfoIsSound || !stats || !cells || !std::ranges::all_of(*cells, isOnBoard)) {
        LogError("The saved game of " + data.GameId() + " is damaged; a new game begins");
        return std::nullopt;
    }
    return SavedNumberGame{.board = *board,
                           .nextInfo = *nextInfo,
                           .score = data.GetCurrentScore(),
                           .reviveTimeAd = data.GetReviveTimeAd(),
                           .reviveTimeCoin = data.GetReviveTimeCoin(),
                           .stats = *stats,
                           .unsettledCells = *cells};
}

// Does not write `unsettledCells`; they are stored separately, through the game's own data.
void SavedNumberGame::Save(NumberGameData& data) const {
    data.SaveBoardInfo(NumberBoard::ToTriples(board));
    data.SaveNextInfo(nextInfo);
    data.SetCurrentScore(score);
    data.SetReviveTimeAd(reviveTimeAd);
    data.SetReviveTimeCoin(reviveTimeCoin);
    data.SaveBlockStatsOfGame(stats);
    data.FlushAllBlockStats();
}

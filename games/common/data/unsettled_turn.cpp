/*
 * Stores the cells of a waiting turn and how many of its counts are already taken, so that a rerun
 * can skip exactly those. A turn starts with `SaveUnsettledCells`, or after a relaunch with
 * `Resume`; then come the `Count` calls, and `Clear` ends it.
 */
#include "games/common/data/unsettled_turn.h"

#include "engine/host/key_value_store.h"
#include "shell/core/stored_values.h"

namespace {

/// Pairs of row and column.
constexpr const char* KEY_UNSETTLED_CELLS = "KEY_UNSETTLED_CELLS_";
constexpr const char* KEY_UNSETTLED_COUNTED = "KEY_UNSETTLED_COUNTED_";

constexpr std::size_t NUMBERS_PER_CELL = 2;

}  // namespace

UnsettledTurn::UnsettledTurn(const std::string& gameId)
    : cellsKey(KEY_UNSETTLED_CELLS + gameId), countedKey(KEY_UNSETTLED_COUNTED + gameId) {}

std::optional<std::vector<Coords>> UnsettledTurn::GetUnsettledCells() const {
    const std::optional<std::vector<int>> numbers = Stored::TryReadList(cellsKey, NUMBERS_PER_CELL);
    if (!numbers) return std::nullopt;
    std::vector<Coords> cells;
    // Reads two numbers a step, so `at + 1` stays in range only for an even length; hence the pair
    // size in the read above.
    for (std::size_t at = 0; at < numbers->size(); at += NUMBERS_PER_CELL) {
        cells.emplace_back((*numbers)[at], (*numbers)[at + 1]);
    }
    return cells;
}

void UnsettledTurn::SaveUnsettledCells(const std::vector<Coords>& cells) {
    std::vector<int> numbers;
    for (const Coords cell : cells) {
        numbers.insert(numbers.end(), {cell.row, cell.col});
    }
    Stored::WriteList(cellsKey, numbers);
    Store().SetInt(countedKey, 0);
    running = !cells.empty();
    countedBefore = 0;
    countedNow = 0;
}

void UnsettledTurn::Resume() {
    running = true;
    countedBefore = Stored::ReadInt(countedKey, 0, Stored::USES_IN_A_GAME);
    countedNow = 0;
}

bool UnsettledTurn::Count() {
    if (!running) return true;
    // With 2 counts stored before a relaunch, the first two calls return false, and the third
    // stores 3 and returns true. In a fresh turn `countedBefore` is 0, so no call is skipped.
    if (++countedNow <= countedBefore) return false;
    Store().SetInt(countedKey, countedNow);
    return true;
}

void UnsettledTurn::Clear() {
    SaveUnsettledCells({});
}

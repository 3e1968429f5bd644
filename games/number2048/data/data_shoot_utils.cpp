#include "games/number2048/data/data_shoot_utils.h"

#include "shell/core/stored_values.h"

namespace {

/// Pairs of row and column.
constexpr const char* KEY_UNSETTLED_CELLS = "KEY_UNSETTLED_CELLS_";

}  // namespace

std::vector<Coords> ShootData::GetUnsettledCells() const {
    const auto numbers = Stored::TryReadList(Key(KEY_UNSETTLED_CELLS), 2).value_or(std::vector<int>{});
    std::vector<Coords> cells;
    for (std::size_t index = 0; index < numbers.size(); index += 2) {
        cells.emplace_back(numbers[index], numbers[index + 1]);
    }
    return cells;
}

void ShootData::SaveUnsettledCells(const std::vector<Coords>& cells) {
    std::vector<int> numbers;
    for (const Coords cell : cells) {
        numbers.insert(numbers.end(), {cell.row, cell.col});
    }
    Stored::WriteList(Key(KEY_UNSETTLED_CELLS), numbers);
}

void ShootData::ClearGameData() {
    NumberGameData::ClearGameData();
    SaveUnsettledCells({});
}

/*
 * Reads and writes one game's saved state in the key-value store: score, board, next pieces,
 * revive counts and the game-over flag. Each part has its own key and its own setter, so saving a
 * whole game takes several calls.
 */
#include "shell/core/stored_game.h"

#include <utility>

#include "engine/host/key_value_store.h"
#include "shell/core/stored_values.h"

namespace {

// A board is a flat list with three numbers to a piece, so four pieces take twelve numbers.
constexpr std::size_t NUMBERS_PER_PIECE = 3;

}  // namespace

StoredGame::StoredGame(const StoredGameKeys& keys, std::string gameId)
    : keys(keys), gameId(std::move(gameId)) {}

int StoredGame::GetCurrentScore() const {
    return Stored::ReadCount(Key(keys.score));
}

void StoredGame::SetCurrentScore(int score) {
    Store().SetInt(Key(keys.score), score);
}

std::optional<std::vector<int>> StoredGame::GetBoardInfo() const {
    return Stored::TryReadList(Key(keys.board), NUMBERS_PER_PIECE);
}

// The list must hold whole groups of three, because GetBoardInfo reads it back with that group
// size.
void StoredGame::SaveBoardInfo(const std::vector<int>& boardInfo) {
    Stored::WriteList(Key(keys.board), boardInfo);
}

// The caller chooses the group size, which has to match the layout given to SaveNextList.
std::optional<std::vector<int>> StoredGame::GetNextList(std::size_t groupSize) const {
    return Stored::TryReadList(NextInfoKey(), groupSize);
}

void StoredGame::SaveNextList(const std::vector<int>& nextInfo) {
    Stored::WriteList(NextInfoKey(), nextInfo);
}

// The limit is applied on reading; the setter stores the number as given.
int StoredGame::GetReviveTimeAd() const {
    return Stored::ReadInt(Key(keys.adRevive), 0, Stored::USES_IN_A_GAME);
}

void StoredGame::SetReviveTimeAd(int time) {
    Store().SetInt(Key(keys.adRevive), time);
}

// Counted apart from the video revives, under the same limit.
int StoredGame::GetReviveTimeCoin() const {
    return Stored::ReadInt(Key(keys.coinRevive), 0, Stored::USES_IN_A_GAME);
}

void StoredGame::SetReviveTimeCoin(int time) {
    Store().SetInt(Key(keys.coinRevive), time);
}

bool StoredGame::IsGameOver() const {
    return Stored::ReadFlag(Key(keys.gameOver));
}

void StoredGame::SetGameOver(bool over) {
    Stored::WriteFlag(Key(keys.gameOver), over);
}

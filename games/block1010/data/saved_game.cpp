/*
 * Turns the block puzzle's game into flat lists of integers for the store, and back into a
 * position. Board and shapes are written separately, each as triples, but loading needs both of
 * them to parse together.
 */
#include "games/block1010/data/saved_game.h"

#include "engine/host/log.h"
#include "shell/core/game_config.h"
#include "shell/core/user_data.h"

using GameConfig::GAME_1010;

std::optional<SavedGame1010> SavedGame1010::Load() {
    // An ended game is turned away first, so that it is neither parsed nor logged as damaged.
    if (UserData::GetGameOver(GAME_1010)) return std::nullopt;

    const auto board = UserData::GetBoardInfo(GAME_1010);
    const auto shapes = UserData::GetShapeInfo(GAME_1010);
    // If either read yields nothing, nothing is parsed and the game counts as damaged.
    const auto position = board && shapes ? Position1010::Parse(*board, *shapes) : std::nullopt;
    if (!position) {
        LogError("The block puzzle's saved game is damaged; a new game starts.");
        return std::nullopt;
    }
    return SavedGame1010{*position, UserData::GetCurrentScore(GAME_1010),
                         UserData::GetAdReviveTime(GAME_1010), UserData::GetStarReviveTime(GAME_1010)};
}

void SavedGame1010::Clear() {
    UserData::ClearBoardInfo(GAME_1010);
    UserData::ClearShapeInfo(GAME_1010);
    UserData::SaveCurrentScore(GAME_1010, 0);
}

void SavedGame1010::SaveBoard(const std::vector<Position1010::Block>& blocks, int score) {
    std::vector<int> triples;
    for (const auto& [cell, color] : blocks) {
        // A block at row 2, column 3 with color 5 adds 2, 3, 5.
        triples.insert(triples.end(), {cell.row, cell.col, color});
    }
    UserData::SaveBoardInfo(GAME_1010, triples);
    UserData::SaveCurrentScore(GAME_1010, score);
}

void SavedGame1010::SaveShapes(const std::vector<Shape1010Utils::Offer>& offers) {
    std::vector<int> triples;
    for (const auto& [slot, shapeID, color] : offers) {
        triples.insert(triples.end(), {slot, shapeID, color});
    }
    UserData::SaveShapeInfo(GAME_1010, triples);
}

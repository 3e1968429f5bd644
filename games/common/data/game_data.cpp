#include "games/common/data/game_data.h"

#include <utility>

#include "engine/host/key_value_store.h"
#include "shell/core/stored_values.h"

namespace {

constexpr const char* KEY_BEST = "KEY_BEST_";
constexpr const char* KEY_GUIDE_COMPLETE = "KEY_GUIDE_DONE_";
constexpr const char* KEY_PLAY_TIMES = "KEY_PLAY_TIMES_";
constexpr const char* KEY_COMPLETE_TIME = "KEY_COMPLETE_TIME_";
constexpr const char* KEY_SCORE = "KEY_SCORE_";
constexpr const char* KEY_BOARD = "KEY_BOARD_";
constexpr const char* KEY_NEXT_INFO = "KEY_NEXT_INFO_";
constexpr const char* KEY_AD_REVIVE_TIME = "KEY_AD_REVIVE_";
constexpr const char* KEY_COIN_REVIVE_TIME = "KEY_COIN_REVIVE_";
constexpr const char* KEY_GAME_OVER = "KEY_GAMEOVER_";

constexpr std::size_t NUMBERS_PER_TILE = 3;

}  // namespace

GameData::GameData(std::string gameId) : gameId(std::move(gameId)) {}

void GameData::InitUserData() {
    if (std::exchange(dataInited, true)) return;
    bestScore = Stored::ReadCount(Key(KEY_BEST));
    LoadOwnValues();
}

void GameData::SetBestScore(int score) {
    InitUserData();
    if (score <= bestScore) return;
    bestScore = score;
    Store().SetInt(Key(KEY_BEST), score);
}

bool GameData::IsGuideComplete() const {
    return Stored::ReadFlag(Key(KEY_GUIDE_COMPLETE));
}

void GameData::SetGuideComplete(bool complete) {
    Stored::WriteFlag(Key(KEY_GUIDE_COMPLETE), complete);
}

int GameData::GetPlayTimes() const {
    return Stored::ReadCount(Key(KEY_PLAY_TIMES));
}

void GameData::AddPlayTimes() {
    Stored::Increment(Key(KEY_PLAY_TIMES));
}

int GameData::GetCompleteTime() const {
    return Stored::ReadCount(Key(KEY_COMPLETE_TIME));
}

void GameData::AddCompleteTime() {
    Stored::Increment(Key(KEY_COMPLETE_TIME));
}

int GameData::GetCurrentScore() const {
    return Stored::ReadCount(Key(KEY_SCORE));
}

void GameData::SetCurrentScore(int score) {
    Store().SetInt(Key(KEY_SCORE), score);
}

std::optional<std::vector<int>> GameData::GetBoardInfo() const {
    return Stored::TryReadList(Key(KEY_BOARD), NUMBERS_PER_TILE);
}

void GameData::SaveBoardInfo(const std::vector<int>& boardInfo) {
    Stored::WriteList(Key(KEY_BOARD), boardInfo);
}

int GameData::GetReviveTimeAd() const {
    return Stored::ReadInt(Key(KEY_AD_REVIVE_TIME), 0, Stored::USES_IN_A_GAME);
}

void GameData::SetReviveTimeAd(int time) {
    Store().SetInt(Key(KEY_AD_REVIVE_TIME), time);
}

int GameData::GetReviveTimeCoin() const {
    return Stored::ReadInt(Key(KEY_COIN_REVIVE_TIME), 0, Stored::USES_IN_A_GAME);
}

void GameData::SetReviveTimeCoin(int time) {
    Store().SetInt(Key(KEY_COIN_REVIVE_TIME), time);
}

bool GameData::IsGameOver() const {
    return Stored::ReadFlag(Key(KEY_GAME_OVER));
}

void GameData::SetGameOver(bool over) {
    Stored::WriteFlag(Key(KEY_GAME_OVER), over);
}

void GameData::ClearGameData() {
    SetCurrentScore(0);
    SaveBoardInfo({});
    Store().SetString(NextInfoKey(), "");
    SetReviveTimeAd(0);
    SetReviveTimeCoin(0);
    SetGameOver(false);
}

std::string GameData::NextInfoKey() const {
    return Key(KEY_NEXT_INFO);
}

/*
 * Keeps a game's progress under keys made from a prefix and the game's id. The best score is held
 * in memory and has to be loaded first, while the guide flag and the counters go to the store on
 * each call and need no loading.
 */
#include "games/common/data/game_data.h"

#include <utility>

#include "engine/host/key_value_store.h"
#include "shell/core/stored_values.h"

namespace {

constexpr StoredGameKeys KEY_SAVED_GAME{"KEY_SCORE_",    "KEY_BOARD_",     "KEY_NEXT_INFO_",
                                        "KEY_GAMEOVER_", "KEY_AD_REVIVE_", "KEY_COIN_REVIVE_"};

constexpr const char* KEY_BEST = "KEY_BEST_";
constexpr const char* KEY_GUIDE_COMPLETE = "KEY_GUIDE_DONE_";
constexpr const char* KEY_PLAY_TIMES = "KEY_PLAY_TIMES_";
constexpr const char* KEY_COMPLETE_TIME = "KEY_COMPLETE_TIME_";

}  // namespace

GameData::GameData(std::string gameId)
    : StoredGame(KEY_SAVED_GAME, std::move(gameId)), bestScore(Key(KEY_BEST)) {}

void GameData::InitUserData() {
    if (std::exchange(dataInited, true)) return;
    bestScore.Load();
    // Virtual, so loading cannot move into the constructor, where a derived game's override would
    // not be reached.
    LoadOwnValues();
}

void GameData::SetBestScore(int score) {
    // Loads first, so that the new score is compared with the stored best. Against the initial -1,
    // a score of 300 would pass for a record even with 500 stored.
    InitUserData();
    bestScore.Raise(score);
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

void GameData::ClearGameData() {
    SetCurrentScore(0);
    SaveBoardInfo({});
    Store().SetString(NextInfoKey(), "");
    SetReviveTimeAd(0);
    SetReviveTimeCoin(0);
    SetGameOver(false);
}

/*
 * Answers which scores the app's three leaderboards show and what the boards are called. The
 * scores are read anew at each call, from the games' own data or, for the block puzzle, from the
 * shared user data.
 */
#include "app/leaderboards.h"

#include "games/number2048/data/data_shoot_utils.h"
#include "games/zanth/data/data_hex_utils.h"
#include "shell/core/accounts.h"
#include "shell/core/game_config.h"
#include "shell/core/user_data.h"

BestScores CurrentBestScores() {
    return {.zanth = GameZanth::DataHexUtils::GetBestScore(),
            .shoot2048 = DataShootUtils::GetBestScore(),
            .block1010 = UserData::GetBestScore(GameConfig::GAME_1010)};
}

std::vector<BoardTitle> LeaderboardTitles() {
    return {{Accounts::RANK_ZANTH, "Zanth"},
            {Accounts::RANK_SHOOT_2048, "Vadiv 2048"},
            {Accounts::RANK_1010, "Block Puzzle"}};
}

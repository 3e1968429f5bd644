/*
 * Builds the table of store keys against which the watchdog checks the app. One function for each
 * part of the app adds its rows to a shared `KeyTable`, giving each key a form and, if it belongs
 * to a saved game, the name of that game's game-over key. The names must match the app's own to
 * the letter, because `CheckKeys` compares them whole, and a key's form decides whether the
 * watchdog follows it as a record.
 */
#include "tests/whole_app/harness/stored_keys.h"

#include <initializer_list>

#include "app/leaderboards.h"
#include "shell/core/daily_task_utils.h"
#include "shell/core/game_config.h"

using namespace GameConfig;
using enum StoredKey::Form;

namespace {

struct KeyTable {
    std::vector<StoredKey> keys;

    // Adds one key for each stem, all with the same form, ending and saved game. The ending is
    // joined on as it is, so a stem must bring its own underscore if the key has one there.
    // Duplicates are not removed.
    void Add(StoredKey::Form form, std::initializer_list<const char*> stems, const std::string& ending = "",
             const std::string& savedGame = "") {
        for (const char* stem : stems) {
            keys.push_back({stem + ending, form, savedGame});
        }
    }
};

void AddShell(KeyTable& table) {
    table.Add(NUMBER, {COINS_KEY, "KEY_SOUND", "KEY_MUSIC", "KEY_VIBRATE", "KEY_OPEN_TIME", "KEY_VOTED",
                       "KEY_LEADERBOARD_INIT"});
    table.Add(TEXT, {"KEY_LOGIN_DAYS", "KEY_LANGUAGE", "STAND_IN_CONSENT"});
    // Taken from the app's own list of boards, so the score of a new board is covered without a
    // change here.
    for (const auto& [board, title] : LeaderboardTitles()) {
        table.Add(RECORD, {"STAND_IN_SCORE_"}, board);
    }
}

void AddDailyTasks(KeyTable& table) {
    table.Add(NUMBER, {"KEY_DAILY_AD_WATCH", "KEY_DAILY_NUMBER_GET_Tavrel"});
    table.Add(NUMBER, {"KEY_DAILY_PLAYTIME_", "KEY_DAILY_BEST_"}, GAME_DEFAULT);
    table.Add(NUMBER, {"KEY_DAILY_BEST_"}, GAME_1010);
    table.Add(NUMBER, {"KEY_DAILY_PLAYTIME_"}, GAME_WATER_SORT);
    // There is a counter for every power from 512 up; no player of these tests gets beyond 32768.
    constexpr int LOWEST_POWER = 9;
    constexpr int HIGHEST_POWER = 15;
    // Seven powers, from 2^9 = 512 to 2^15 = 32768, in three games make 21 keys. The power stands
    // before the game's name, so the first number in each is 9.
    for (const char* game : {GAME_ZANTH, GAME_SHOOT_2048, GAME_DROP_2048}) {
        for (int power = LOWEST_POWER; power <= HIGHEST_POWER; ++power) {
            table.Add(NUMBER, {"KEY_DAILY_NUMBER_GET_"}, std::to_string(power) + game);
        }
    }
    // Each task the app lists has a key of its own, ending in its number.
    for (const int task : DailyTaskUtils::GetAllTaskIDs()) {
        table.Add(NUMBER, {"KEY_DAILY_TASK_DATA_"}, std::to_string(task));
    }
}

/// The cells of a turn that a relaunch is to finish, and what it has counted.
void AddUnsettledTurn(KeyTable& table, const std::string& game, const std::string& over) {
    table.Add(TEXT, {"KEY_UNSETTLED_CELLS_"}, game, over);
    table.Add(NUMBER, {"KEY_UNSETTLED_COUNTED_"}, game, over);
}

/// The keys that the tile and number games have alike. Returns the game's game-over key.
std::string AddMergingGame(KeyTable& table, const std::string& game) {
    // This name ties the parts of a saved game together. The flag itself is among them, so its row
    // below names itself as its saved game.
    std::string over = "KEY_GAMEOVER_" + game;
    table.Add(RECORD, {"KEY_BEST_"}, game);
    // These counts carry no game-over key, because they are not part of the saved game.
    table.Add(NUMBER, {"KEY_GUIDE_DONE_", "KEY_PLAY_TIMES_", "KEY_COMPLETE_TIME_"}, game);
    table.Add(NUMBER, {"KEY_GAMEOVER_", "KEY_SCORE_", "KEY_AD_REVIVE_", "KEY_COIN_REVIVE_"}, game, over);
    table.Add(TEXT, {"KEY_BOARD_", "KEY_NEXT_INFO_"}, game, over);
    return over;
}

void AddTileGames(KeyTable& table) {
    for (const char* game : {GAME_ZANTH, GAME_MERGED}) {
        const std::string over = AddMergingGame(table, game);
        // The caller adds this to the saved game itself, since the number games, which share
        // `AddMergingGame`, have no such key.
        table.Add(NUMBER, {"KEY_REFRESH_"}, game, over);
        AddUnsettledTurn(table, game, over);
        table.Add(NUMBER, {"KEY_HAMMER_USE_"}, game);
    }
    // These two bear no game's name, so they stand outside the loop and are added once.
    table.Add(RECORD, {"KEY_HEX_LEVEL"});
    table.Add(NUMBER, {"KEY_CUR_EXP"});
}

void AddNumberGames(KeyTable& table) {
    const std::string shootOver = AddMergingGame(table, GAME_SHOOT_2048);
    table.Add(TEXT, {"KEY_BLOCK_STATS_GAME_"}, GAME_SHOOT_2048, shootOver);
    AddUnsettledTurn(table, GAME_SHOOT_2048, shootOver);
    table.Add(TEXT, {"KEY_BLOCK_STATS_ALL_"}, GAME_SHOOT_2048);

    const std::string dropOver = AddMergingGame(table, GAME_DROP_2048);
    table.Add(TEXT, {"KEY_BLOCK_STATS_GAME_"}, "", dropOver);
    // The one key in the table with the form `FLOAT`.
    table.Add(FLOAT, {"KEY_PLAY_SECONDS_"}, GAME_DROP_2048, dropOver);
    table.Add(TEXT, {"KEY_BLOCK_STATS_ALL_", "KEY_SHOW_NEXT_BUFF_", "KEY_COMPLETED_ACHIEVEMENT_2048"});
}

void AddBlockPuzzle(KeyTable& table) {
    // The first part must be a `std::string`, since two C strings cannot be joined with a plus.
    // The result has to equal the key that the row for "KEY_1010_GAMEOVER" makes below. These
    // stems have no underscore at the end, so the game's name follows directly.
    const std::string over = std::string("KEY_1010_GAMEOVER") + GAME_1010;
    table.Add(RECORD, {"KEY_1010_BEST"});
    table.Add(NUMBER, {"KEY_WATCH_AD_TIME", "KEY_HAMMER_USE", "KEY_PLAY_TIMES"});
    table.Add(NUMBER, {"KEY_COMPLETE_TIME"}, GAME_1010);
    table.Add(TEXT, {"KEY_1010_UNLOCK_SHAPES", "KEY_QUEST_NOTIFY"});
    table.Add(NUMBER, {"KEY_1010_GAMEOVER", "KEY_1010_SCORE", "KEY_1010_REVIVE_TIME", "KEY_1010_STAR_REVIVE"},
              GAME_1010, over);
    table.Add(TEXT, {"KEY_1010_BOARD", "KEY_1010_SHAPE"}, GAME_1010, over);
}

void AddWaterSort(KeyTable& table) {
    // As a `RECORD`, this level may never fall during a run; the watchdog reports it if it does.
    table.Add(RECORD, {WATER_LEVEL_KEY});
    table.Add(NUMBER,
              {"KEY_WATER_GOOD_UNDO", "KEY_WATER_GOOD_ADD_TUBE", "KEY_WATER_UNDO_LEFT_",
               "KEY_CURRENT_BOTTLE_ID", "KEY_CURRENT_WATER_BG_ID", "key_theme_clicked", "KEY_DARK_MODE"});
    table.Add(TEXT, {"KEY_WATER_SKIPPED_LEVELS", "KEY_WATER_LEVEL_EXTRA_BOTTLE", "key_WATER_unlocked_list",
                     "key_WATER_bg_unlocked_list"});
}

// None of these keys belongs to a saved game, so none names a game-over key.
void AddBrickGame(KeyTable& table) {
    table.Add(NUMBER, {"KEY_CURRENT_BALL", "KEY_PLAYING_LEVEL", "KEY_EDITING_LEVEL",
                       "KEY_SHOW_BUFF_BUFF_ONLEVELSTART"});
    table.Add(TEXT, {"KEY_BALL_BUFF_TIME", "KEY_DAILY_REWARD_GET", "KEY_LEVEL_RATING", "KEY_UNLOCKED_BALLS"});
}

}  // namespace

std::vector<StoredKey> AllStoredKeys() {
    KeyTable table;
    // A new function must be listed here, or the watchdog will report its keys as missing from the
    // table. All of them need the same signature for the list to compile.
    for (const auto add : {AddShell, AddDailyTasks, AddTileGames, AddNumberGames, AddBlockPuzzle,
                           AddWaterSort, AddBrickGame}) {
        add(table);
    }
    return table.keys;
}

/*
 * Keeps the number games' merge counts, next blocks and show-next bonus in the key-value store.
 * The counts of the saved game are read and written directly, while those of all time are changed
 * in memory and reach the store only with a flush. Both lists pass through the same two helpers,
 * which hold them to one range of powers.
 */
#include "games/number2048/data/number_game_data.h"

#include <utility>

#include "games/number2048/rules/number_board.h"
#include "shell/core/game_utils.h"
#include "shell/core/stored_values.h"

namespace {

constexpr const char* KEY_BLOCK_STATS_GAME = "KEY_BLOCK_STATS_GAME_";
constexpr const char* KEY_BLOCK_STATS_ALL = "KEY_BLOCK_STATS_ALL_";
// Used without a game's suffix, so both games read the same end time.
constexpr const char* KEY_SHOW_NEXT_BUFF = "KEY_SHOW_NEXT_BUFF_";

constexpr int SHOW_NEXT_SECONDS = 20 * 60;
constexpr IntRange POWERS{1, NumberBoard::HIGHEST_POWER};

std::optional<CountMap> ReadStats(const std::string& key) {
    return Stored::TryReadPairs(key, POWERS, Stored::NOT_NEGATIVE);
}

/// Leaves out the powers that would make the whole list read as damaged.
void WriteStats(const std::string& key, const CountMap& stats) {
    CountMap storable;
    for (const auto& [power, count] : stats.Entries()) {
        if (POWERS.Contains(power)) storable.Set(power, count);
    }
    Stored::WritePairs(key, storable);
}

}  // namespace

NumberGameData::NumberGameData(std::string gameId, const std::string& statsSuffix)
    : GameData(std::move(gameId)),
      gameStatsKey(KEY_BLOCK_STATS_GAME + statsSuffix),
      allStatsKey(KEY_BLOCK_STATS_ALL + statsSuffix) {}

void NumberGameData::LoadOwnValues() {
    // A list that can't be read counts as empty, and the next flush then overwrites it.
    allNumberStats = ReadStats(allStatsKey).value_or(CountMap{});
}

std::optional<std::vector<int>> NumberGameData::GetNextInfo() const {
    return Stored::TryReadList(NextInfoKey());
}

void NumberGameData::SaveNextInfo(const std::vector<int>& nextInfo) {
    Stored::WriteList(NextInfoKey(), nextInfo);
}

std::optional<CountMap> NumberGameData::GetBlockStatsOfSavedGame() const {
    return ReadStats(gameStatsKey);
}

void NumberGameData::SaveBlockStatsOfGame(const CountMap& statsDic) {
    WriteStats(gameStatsKey, statsDic);
}

void NumberGameData::ClearGameData() {
    GameData::ClearGameData();
    // Empties the counts of this game only; those of all time stay.
    SaveBlockStatsOfGame({});
}

const CountMap& NumberGameData::GetAllBlockStats() {
    InitUserData();
    return allNumberStats;
}

void NumberGameData::AddNumberStats(int power, int count) {
    InitUserData();
    // A power outside the range is dropped here without notice, as it could not be stored anyway.
    if (POWERS.Contains(power)) allNumberStats.Add(power, count);
}

void NumberGameData::FlushAllBlockStats() {
    // Goes through the getter so that `InitUserData` has run before anything is written over the
    // stored counts.
    WriteStats(allStatsKey, GetAllBlockStats());
}

std::int64_t NumberGameData::GetShowNextBuffEndTime() {
    return Stored::ReadTimeStamp(KEY_SHOW_NEXT_BUFF);
}

void NumberGameData::SetShowNextBuff() {
    // Replaces the old end time instead of adding to it: set at second 1000 it ends at 2200, and
    // set again at 1600 it ends at 2800, not 3400.
    Stored::WriteTimeStamp(KEY_SHOW_NEXT_BUFF, GameUtils::CurrentTimeStampSec() + SHOW_NEXT_SECONDS);
}

bool NumberGameData::HasShowNextBuff() {
    // The last second still counts: an end time of 2200 holds at 2200 and no longer at 2201.
    return GetShowNextBuffEndTime() >= GameUtils::CurrentTimeStampSec();
}

#pragma once

#include <cstdint>

#include "games/common/data/game_data_utils.h"
#include "shell/core/coords.h"
#include "shell/core/count_map.h"

/// What Vadiv 2048 and Drop 2048 store besides: the blocks to come, the merges counted by the power
/// that they made, and the show-next bonus.
class NumberGameData : public GameData {
public:
    // The saved game. A text that does not parse reads as nothing.

    /// Its length and values are for the game to check.
    std::optional<std::vector<int>> GetNextInfo() const;
    void SaveNextInfo(const std::vector<int>& nextInfo);
    std::optional<CountMap> GetBlockStatsOfSavedGame() const;
    void SaveBlockStatsOfGame(const CountMap& statsDic);
    /// The cells of a turn that was stored ahead of its chain: empty when none waits, nothing when
    /// damaged. A game that stores no such turn has none.
    virtual std::optional<std::vector<Coords>> GetUnsettledCells() const { return std::vector<Coords>{}; }
    /// Whether a daily count of the running turn is to be counted now: not when a run of this turn
    /// before a relaunch has counted it.
    virtual bool CountNow() { return true; }
    void ClearGameData() override;

    // The merges of all time

    /// The live counts.
    const CountMap& GetAllBlockStats();
    int GetNumberMergeCount(int power) { return GetAllBlockStats().Get(power); }
    /// Counts in memory only, until the next `FlushAllBlockStats`.
    void AddNumberStats(int power, int count);
    void FlushAllBlockStats();

    // The show-next bonus, which runs in both games at once

    /// A `GameUtils` time stamp in seconds.
    static std::int64_t GetShowNextBuffEndTime();
    /// Runs it for twenty minutes from now, whatever was left.
    static void SetShowNextBuff();
    static bool HasShowNextBuff();

protected:
    /// `statsSuffix` ends the two keys of the merge counts.
    NumberGameData(std::string gameId, const std::string& statsSuffix);

private:
    void LoadOwnValues() override;

    std::string gameStatsKey;
    std::string allStatsKey;
    CountMap allNumberStats;
};

/// The static face of a number game's data.
template <class T>
class NumberDataUtils : public GameDataUtils<T> {
public:
    using GameDataUtils<T>::Data;

    static std::optional<std::vector<int>> GetNextInfo() { return Data().GetNextInfo(); }
    static void SaveNextInfo(const std::vector<int>& nextInfo) { Data().SaveNextInfo(nextInfo); }
    static std::optional<CountMap> GetBlockStatsOfSavedGame() { return Data().GetBlockStatsOfSavedGame(); }
    static void SaveBlockStatsOfGame(const CountMap& statsDic) { Data().SaveBlockStatsOfGame(statsDic); }

    static const CountMap& GetAllBlockStats() { return Data().GetAllBlockStats(); }
    static int GetNumberMergeCount(int power) { return Data().GetNumberMergeCount(power); }
    static void AddNumberStats(int power, int count) { Data().AddNumberStats(power, count); }
    static void FlushAllBlockStats() { Data().FlushAllBlockStats(); }

    static std::int64_t GetShowNextBuffEndTime() { return T::GetShowNextBuffEndTime(); }
    static void SetShowNextBuff() { T::SetShowNextBuff(); }
    static bool HasShowNextBuff() { return T::HasShowNextBuff(); }
};

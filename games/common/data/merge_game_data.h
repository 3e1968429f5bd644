#pragma once

#include "games/common/data/game_data_utils.h"
#include "games/common/data/unsettled_turn.h"

/// What Zanth and the square game store besides: the tray, its refreshes, the turn that a relaunch
/// is to finish, and the hammer count.
class MergeGameData : public GameData {
public:
    /// For each piece in the tray: its slot, its shape id, then the power of each of its tiles.
    using ShapeInfo = std::vector<std::vector<int>>;

    /// Nothing when an entry is not a list of integers. Its length and values are for the game to check.
    std::optional<ShapeInfo> GetShapeInfo() const;
    /// Each entry is one piece's numbers, as `JoinInts` writes them.
    void SaveShapeInfo(const std::vector<std::string>& shapeInfoList);
    int GetRefreshTime() const;
    void SetRefreshTime(int time);
    UnsettledTurn& GetUnsettledTurn() { return unsettledTurn; }
    void ClearGameData() override;

    int GetHammerUseCount() const;
    void AddHammerUseTime();

protected:
    explicit MergeGameData(const std::string& gameId) : GameData(gameId), unsettledTurn(gameId) {}

private:
    UnsettledTurn unsettledTurn;
};

/// The static face of a merge game's data.
template <class T>
class MergeDataUtils : public GameDataUtils<T> {
public:
    using GameDataUtils<T>::Data;

    static std::optional<MergeGameData::ShapeInfo> GetShapeInfo() { return Data().GetShapeInfo(); }
    static void SaveShapeInfo(const std::vector<std::string>& entries) { Data().SaveShapeInfo(entries); }
    static int GetRefreshTime() { return Data().GetRefreshTime(); }
    static void SetRefreshTime(int time) { Data().SetRefreshTime(time); }
    static int GetHammerUseCount() { return Data().GetHammerUseCount(); }
    static void AddHammerUseTime() { Data().AddHammerUseTime(); }
};

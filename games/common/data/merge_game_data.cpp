/*
 * Moves a merge game's tray, refresh count and hammer count between the game and the key-value
 * store. Clearing runs the base class first, then zeroes the refresh count and drops the unsettled
 * turn; the lines here leave the hammer count alone.
 */
#include "games/common/data/merge_game_data.h"

#include <utility>

#include <fmt/format.h>

#include "engine/host/key_value_store.h"
#include "shell/core/stored_values.h"

namespace {

constexpr const char* KEY_REFRESH_TIME = "KEY_REFRESH_";
constexpr const char* KEY_HAMMER_USE_TIME = "KEY_HAMMER_USE_";

constexpr const char* PIECE_SEPARATOR = "|";

}  // namespace

std::optional<MergeGameData::ShapeInfo> MergeGameData::GetShapeInfo() const {
    const std::optional<std::string> text = Stored::TryReadText(NextInfoKey());
    if (!text) return std::nullopt;
    ShapeInfo pieces;
    for (const std::string_view entry : SplitText(*text, PIECE_SEPARATOR)) {
        // An empty tray is saved as an empty string, so an empty entry means that there is no
        // piece, not that the text is damaged.
        if (entry.empty()) continue;
        std::optional<std::vector<int>> numbers = ParseIntList(entry);
        // One bad entry gives up the pieces already parsed, so the caller gets the whole tray or
        // nothing. A text that could not be read ends above, without a report from here.
        if (!numbers) {
            Stored::ReportDamage(NextInfoKey());
            return std::nullopt;
        }
        pieces.push_back(std::move(*numbers));
    }
    return pieces;
}

void MergeGameData::SaveShapeInfo(const std::vector<std::string>& shapeInfoList) {
    Store().SetString(NextInfoKey(), fmt::format("{}", fmt::join(shapeInfoList, PIECE_SEPARATOR)));
}

int MergeGameData::GetRefreshTime() const {
    return Stored::ReadInt(Key(KEY_REFRESH_TIME), 0, Stored::USES_IN_A_GAME);
}

void MergeGameData::SetRefreshTime(int time) {
    Store().SetInt(Key(KEY_REFRESH_TIME), time);
}

void MergeGameData::ClearGameData() {
    GameData::ClearGameData();
    SetRefreshTime(0);
    unsettledTurn.Clear();
}

int MergeGameData::GetHammerUseCount() const {
    return Stored::ReadCount(Key(KEY_HAMMER_USE_TIME));
}

void MergeGameData::AddHammerUseTime() {
    Stored::Increment(Key(KEY_HAMMER_USE_TIME));
}

#pragma once

#include "games/common/data/merge_game_data.h"
#include "games/zanth/rules/experience.h"

namespace GameZanth {

/// A merge game's data, and the player's level.
class ZanthData final : public MergeGameData {
public:
    ZanthData();

    int GetLevel() const { return current.level; }
    /// Kept between 1 and `HIGHEST_LEVEL`.
    void SetLevel(int lv);
    /// Gathered inside the current level. Loading turns any surplus into levels.
    int GetExp() const { return current.exp; }
    void SetExp(int exp);

private:
    void LoadOwnValues() override;

    Experience current;
};

class DataHexUtils : public MergeDataUtils<ZanthData> {
public:
    static int GetLevel() { return Data().GetLevel(); }
    static void SetLevel(int lv) { Data().SetLevel(lv); }
    static int GetExp() { return Data().GetExp(); }
    static void SetExp(int exp) { Data().SetExp(exp); }
};

}  // namespace GameZanth

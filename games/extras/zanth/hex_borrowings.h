#pragma once

#include "games/block1010/data/quest1010_utils.h"
#include "games/block1010/views/crush_effect_sc.h"
#include "games/extras/common/merge_bonus_dialog.h"
#include "games/extras/common/refresh_dialog.h"

// What Zanth borrows from the block puzzle.
namespace GameZanth {

class DialogHexBonus final : public MergeBonusDialog {};

class DialogHexRefresh final : public RefreshDialog {
public:
    DialogHexRefresh() : RefreshDialog("DialogHexRefresh") {}
};

class HexCrushEffectSc final : public CrushEffectSc {
public:
    using CrushEffectSc::CrushEffectSc;
};

struct QuestHexUtils : ShapeQuests<QuestHexUtils> {
    /// Not the block puzzle's id, so that its ended games do not count here.
    static constexpr const char* GAME_NAME = "1010";
};

}  // namespace GameZanth

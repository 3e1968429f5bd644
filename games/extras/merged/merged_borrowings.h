#pragma once

#include "games/block1010/data/quest1010_utils.h"
#include "games/block1010/views/crush_effect_sc.h"
#include "games/extras/common/merge_bonus_dialog.h"
#include "games/extras/common/refresh_dialog.h"

// What Tavrel borrows from the block puzzle.
namespace GameMerged {

class DialogBonusMerged final : public MergeBonusDialog {};

class DialogMergedRefresh final : public RefreshDialog {
public:
    DialogMergedRefresh() : RefreshDialog("DialogMergedRefresh") {}
};

class MergedCrushEffectSc final : public CrushEffectSc {
public:
    using CrushEffectSc::CrushEffectSc;
};

struct QuestMergedUtils : ShapeQuests<QuestMergedUtils> {
    /// Not the block puzzle's id, so that its ended games do not count here.
    static constexpr const char* GAME_NAME = "1010";
};

}  // namespace GameMerged

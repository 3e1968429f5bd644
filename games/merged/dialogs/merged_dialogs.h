/*
 * Adapts the shared revive, game-over and guide-done dialogs to this game. They differ from their
 * bases only in type, settings and the coin rule, so behaviour is changed in the bases.
 */
#pragma once

#include "games/common/dialogs/game_over_dialog.h"
#include "games/common/dialogs/guide_done_dialog.h"
#include "games/common/tile_merge/dialogs/merge_revive_dialog.h"
#include "games/common/tile_merge/rules/coin_reward.h"

namespace GameMerged {

class DialogMergedRevive final : public TileMerge::MergeReviveDialog {};

class DialogOverMerged final : public GameOverDialog {
public:
    DialogOverMerged() : GameOverDialog({.name = "DialogOverMerged", .shineSeconds = 0.6F}) {}

    // The score alone decides the coins, by the rule in `TileMerge`.
    int GetCoinBonus(int score) const override { return TileMerge::GameOverCoins(score); }
};

class DialogGuideDoneMerged final : public GuideDoneDialog {
public:
    DialogGuideDoneMerged();
};

}  // namespace GameMerged

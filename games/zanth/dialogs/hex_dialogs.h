/*
 * Fits the shared revive, game-over and guide dialogs to Zanth, leaving their behaviour to the
 * base classes except for the coin bonus and the set-up values.
 */
#pragma once

#include "games/common/dialogs/game_over_dialog.h"
#include "games/common/dialogs/guide_done_dialog.h"
#include "games/common/tile_merge/dialogs/merge_revive_dialog.h"
#include "games/common/tile_merge/rules/coin_reward.h"

namespace GameZanth {

class DialogHexRevive final : public TileMerge::MergeReviveDialog {};

class DialogHexOver final : public GameOverDialog {
public:
    DialogHexOver() : GameOverDialog({.name = "DialogHexOver", .shineSeconds = 0.9F}) {}

    // The bonus comes from the shared score rule alone.
    int GetCoinBonus(int score) const override { return TileMerge::GameOverCoins(score); }
};

class DialogHexTutorialDone final : public GuideDoneDialog {
public:
    DialogHexTutorialDone();
};

}  // namespace GameZanth

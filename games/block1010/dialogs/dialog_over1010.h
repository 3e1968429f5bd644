/*
 * Differs from the shared game-over dialog in its name and in how a score becomes coins.
 */
#pragma once

#include "games/block1010/rules/rewards.h"
#include "games/common/dialogs/game_over_dialog.h"

/// The end of a block-puzzle game.
class DialogOver1010 : public GameOverDialog {
public:
    DialogOver1010() : GameOverDialog({"DialogOver1010"}) {}

    int GetCoinBonus(int score) const override { return Rewards1010::GameOverCoins(score); }
};

/*
 * Offers coins for a new top block, with a plain amount and another for watching a video. The
 * constructor sets up the texts and buttons that don't depend on the block; `OnShow` then fills in
 * the title, the block and both amounts from its power.
 */
#include "games/number2048/dialogs/dialog_score_bonus_2048.h"

#include <fmt/core.h>

#include "games/number2048/rules/rewards.h"
#include "games/number2048/views/number_drop.h"
#include "shell/core/language_manager.h"

DialogScoreBonus2048::DialogScoreBonus2048()
    : MilestoneDialog({.name = "DialogScoreBonus2048",
                       .defaultButton = "OnClickDefault",
                       .defaultLabel = "coinAddTextDefault",
                       .videoLabel = "coinAddTextBonus",
                       .onClickDefault = [this] { OnClickDefault(); }}) {
    descText->SetText(LanguageManager::Instance().GetLocaleString("NUMBER_BONUS_TEXT"));
    AddCloseButton([this] { OnGiveUp(); }, "OnGiveUp");
}

void DialogScoreBonus2048::OnShow(int power) {
    constexpr float BLOCK_SCALE = 1.35F;
    constexpr ShineTiming SHINE{{-415, 345}, {-365, 395}, 0.6F, 0.5F};

    titleText->SetText(fmt::format("You get {}!", NumberBoard::ValueOf(power)));
    // Each call adds another block to the layer, so one dialog is to be shown for one power.
    auto& block = contentLayer->Add<NumberDrop>();
    block.InitBlock(power, 1, 1, BlockStatus::ON_BOARD);
    block.SetScale(BLOCK_SCALE);

    // Both amounts come from a single lookup, so they belong to the same power.
    const auto bonus = NumberRewards::ScoreBonusFor(power);
    SetRewards(bonus.plain, bonus.withVideo);
    // The same timing for both buttons makes them shine in step.
    btnDefault->StartShine(SHINE);
    btnWatch->StartShine(SHINE);
}

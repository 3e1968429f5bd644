/*
 * Plays out what follows a drop. CheckMatchLine waits briefly, marks the blocks of full lines with
 * distances and starts a wave in which each block scores and vanishes after its own delay;
 * NextRound then saves and tests for game over. Waves of successive drops can overlap, so
 * newestLineCheck lets only the latest check end the turn, and nextRoundWaiting holds the end back
 * while crushed blocks still stand. Points wait in pendingScore until their effect plays.
 */
#include <algorithm>

#include <fmt/core.h>

#include "games/block1010/controller/game1010_controller.h"
#include "games/block1010/data/quest1010_utils.h"
#include "games/block1010/dialogs/dialog_score_bonus_sc.h"
#include "games/block1010/rules/line_clearing.h"
#include "games/block1010/rules/rewards.h"
#include "games/block1010/views/crush_effect_sc.h"
#include "services/common_utils.h"
#include "shell/core/audio_manager.h"
#include "shell/core/saturating.h"
#include "shell/core/user_data.h"

namespace {

/// What a wave takes from one cell to the next.
constexpr float WAVE_STEP_SECONDS = 0.06F;
/// From the end of a wave to the end of its turn.
constexpr float TURN_END_DELAY = 1;

// With a combo of 3, each hit pays three times the base score. A block that holds two distances is
// paid twice.
constexpr int PointsPerBlock(int combo) {
    return combo * Utils1010::BASE_SCORE_ON_CRUSH;
}

}  // namespace

Routine Game1010Controller::CheckMatchLine(float delay, std::vector<Coords> dropped) {
    // Numbered before the wait. If check 5 begins while check 4 is waiting, 4 no longer equals the
    // newest number: its lines are still cleared, but the turn is left to check 5.
    const int thisCheck = ++newestLineCheck;
    co_await Seconds(delay);
    // A test put off behind a bonus dialog judged the board before this drop, so it is dropped in
    // favour of this turn's own.
    needCheckGameOverAfterBonusDialogClose = false;
    // A later drop's full lines are still standing, and would pass for a game over.
    const bool endsTurn = thisCheck == newestLineCheck;

    const int combo = MarkFullLines(dropped);
    if (combo == 0) {
        // Without a full line the turn ends at once, with no TURN_END_DELAY.
        SaveBoardInfo();
        if (endsTurn) NextRound();
        co_return;
    }

    const float crushDelay = StartCrushWave(combo);
    CommonUtils::VibrateShort();
    AudioManager::Instance().PlayPop();
    if (combo > 1) ShowComboEffect(crushDelay, combo);
    if (guideMode) {
        OnGuideStepComplete(crushDelay + TURN_END_DELAY);
    } else if (endsTurn) {
        // If the last block lies 5 steps away, the turn ends after 5 × 0.06 + 1 = 1.3 seconds. The
        // call carries a name so that CancelTurnEnd can revoke it.
        CallAfter(
            crushDelay + TURN_END_DELAY, [this] { NextRound(); }, NEXT_ROUND);
    }
}

/// Tells the blocks of the full lines how far they lie from a source, and returns the number of lines.
int Game1010Controller::MarkFullLines(const std::vector<Coords>& dropped) {
    CellSet sources;
    for (const auto& block : Blocks()) {
        if (block->IsCrushSource()) sources.Insert(block->GetCoords());
    }
    const CrushWave wave = PlanCrushWave(TakenCells(), dropped, sources);
    for (const auto& [cell, distance] : wave.hits) {
        GetBlockSc(cell)->AddDistanceToCrushSource(distance);
    }
    return wave.combo;
}

/// Returns the seconds until the wave removes its last block.
float Game1010Controller::StartCrushWave(int combo) {
    float crushDelay = 0;
    for (const auto& block : Blocks()) {
        // A block already taken by an earlier wave still stands in the layer; without this test it
        // would be scored and destroyed twice.
        if (block->IsCrushed() || !block->ShouldCrush()) continue;
        block->SetCrushed();
        float delay = 0;
        for (const int distance : block->GetDistancesToCrushSource()) {
            // Overwritten for each distance, so the last one also times the removal: distances 2
            // and 5 play effects at 0.12 and 0.3 seconds, and the block goes at 0.3.
            delay = static_cast<float>(distance) * WAVE_STEP_SECONDS;
            DoCrushEffect(delay, block->GetCoords(), block->GetColorIndex(), combo);
        }
        DoCrushBlock(delay, block);
        crushDelay = std::max(crushDelay, delay);
    }
    return crushDelay;
}

Routine Game1010Controller::DoCrushEffect(float effectDelay, Coords coords, int color, int combo) {
    const int points = PointsPerBlock(combo);
    // Booked before the wait and moved to currentScore after it, so a save in between already
    // includes these points through SettledScore.
    pendingScore += points;
    co_await Seconds(effectDelay);
    pendingScore -= points;
    layout.effectLayer->Add<CrushEffectSc>({"CrushEffect", Utils1010::GetBlockPos(coords)})
        .SetScore(color, points);
    AddScore(points);
}

Routine Game1010Controller::DoCrushBlock(float crushDelay, Handle<Node> blockTrans) {
    co_await Seconds(crushDelay);
    blockTrans->Destroy();
    SaveBoardInfo();
    // The freed cell may give a dimmed shape room again.
    SolutionCheckForShapes();
    // A turn end that found crushed blocks is tried again after each removal, and goes through
    // once the last has gone.
    if (nextRoundWaiting) NextRound();
}

Routine Game1010Controller::ShowComboEffect(float crushDelay, int combo) {
    co_await Seconds(crushDelay);
    AudioManager::Instance().PlayCombo(combo - 1);
    layout.textCombo->Show(fmt::format("Combo ×{}!", combo));
}

void Game1010Controller::AddScore(int add) {
    const int previousMilestone = Rewards1010::BonusMilestone(currentScore);
    currentScore = SaturatingAdd(currentScore, add);
    const int milestone = Rewards1010::BonusMilestone(currentScore);
    // Compares the milestone before and after the addition, so the dialog appears when a milestone
    // is passed and not on each gain.
    if (milestone != previousMilestone) ShowScoreBonus(milestone);
    layout.scoreBoard->CountUpTo(currentScore);
    RaiseBestScore();
}

void Game1010Controller::ShowScoreBonus(int milestone) {
    auto& dialog = dialogLayer->Add<DialogScoreBonusSc>();
    dialog.OnShow(milestone);
    dialog.SetGameCallBack(this);
    // The dialog can open in the middle of a drag, so a held shape goes back to its place.
    ReturnShape();
}

void Game1010Controller::RaiseBestScore() {
    // Read before the new best is stored, as the quest check needs both ends of the rise.
    const int previousBest = UserData::GetBestScore(GAME_NAME);
    if (currentScore <= previousBest) return;
    UserData::SetBestScore(GAME_NAME, currentScore);
    layout.scoreBoard->ShowBest(currentScore);
    if (AnnounceQuest(Quest1010Utils::GetCompletedQuestAfterBestScore(previousBest, currentScore)))
        RefreshQuestCorner();
}

void Game1010Controller::NextRound() {
    // A drop without a full line can get here while an earlier wave is still running. Testing then
    // would count cells that are about to be freed.
    nextRoundWaiting = std::ranges::any_of(Blocks(), [](const auto& block) { return block->IsCrushed(); });
    if (nextRoundWaiting) return;
    SaveDailyScore();
    SaveBoardInfo();
    CheckGameOver();
}

void Game1010Controller::CancelTurnEnd() {
    CancelCalls(NEXT_ROUND);
    CancelCalls(CHECK_GAME_OVER);
    // Without this, the next removal in a running wave would end the turn before the new drop's
    // check.
    nextRoundWaiting = false;
}

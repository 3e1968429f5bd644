// A turn: the chain of gravity and merges, its rewards, and the next block.

#include <algorithm>

#include "engine/motion/tweens.h"
#include "games/number2048/controller/number_game_controller.h"
#include "games/number2048/dialogs/dialog_score_bonus_2048.h"
#include "games/number2048/rules/merge_rule.h"
#include "games/number2048/rules/number_board.h"
#include "games/number2048/rules/rewards.h"
#include "shell/core/audio_manager.h"
#include "shell/core/daily_task_utils.h"
#include "shell/ui/widgets/effects.h"

namespace {

constexpr float TURN_END_WAIT = 0.05F;
/// Time to see what a move of the guide has done.
constexpr float GUIDE_TURN_END_WAIT = 1;
constexpr float SPAWN_SECONDS = 0.2F;

// In Vadiv 2048 `mergeCombo` starts a turn at 1 and rises by one per merge, so a value of 5 means
// four merges.
constexpr int FIRST_PRAISED_COMBO = 5;
constexpr std::array PRAISE{"Good!", "Nice!", "WOW!", "Incredible!"};

}  // namespace

// The basis of Board and GetBlock. A block in flight may already be in the block layer, but its
// status keeps it out until it has landed.
NumberGameController::BlockList NumberGameController::SettledBlocks() const {
    BlockList blocks = nodes.blockLayer->Children<BlockView>();
    std::erase_if(blocks, [](const auto& block) { return block->GetStatus() != BlockStatus::ON_BOARD; });
    return blocks;
}

Blocks NumberGameController::Board() const {
    Blocks board;
    for (const auto& block : SettledBlocks()) {
        board.push_back(block->State());
    }
    return board;
}

// Gives null for an empty cell, so callers may dereference the result only for cells they have
// just taken from the board.
BlockView* NumberGameController::GetBlock(int row, int col) const {
    for (const auto& block : SettledBlocks()) {
        if (block->GetCoords() == Coords{row, col}) return block.Get();
    }
    return nullptr;
}

const BlockView* NumberGameController::PlayableBlock() const {
    const bool waiting = currentBlock && currentBlock->GetStatus() == BlockStatus::DROPPING;
    return waiting && !gamePaused ? currentBlock.Get() : nullptr;
}

Blocks NumberGameController::MatchOf(const BlockView& startBlock) const {
    return MergeRule::MatchList(Board(), startBlock.State());
}

// Starts the check list afresh with the landed block. Blocks that gravity moves or merges enlarge
// join it later.
void NumberGameController::StartChain(BlockView& landed) {
    nodes.guide->HideHandAnimation();
    blockCheckList = {landed};
    CheckNextAction(0);
}

// Takes one step per pass: let blocks fall, or else check one block for a merge. After either it
// waits for the animation and starts again, until nothing moves and the check list is empty. Only
// then is the game tested for its end or the next round begun.
Routine NumberGameController::CheckNextAction(float delayTime) {
    while (true) {
        co_await Seconds(delayTime);
        // Gravity goes before merges, so a block is checked only once the gaps left by the last
        // merge have closed.
        if (const BlockList moved = ApplyGravity(); !moved.empty()) {
            prevMergeAction = MergeAction::DROP;
            blockCheckList.insert(blockCheckList.end(), moved.begin(), moved.end());
            delayTime = traits.gravityWait;
        } else if (!blockCheckList.empty()) {
            // Taken off the list before the check, because a merge edits that same list: absorbed
            // blocks leave it and the enlarged one is added again.
            const Handle<BlockView> block = blockCheckList.front();
            blockCheckList.pop_front();
            delayTime = CheckMerge(*block);
            // CheckMerge returns 0 for no merge, so a positive delay also tells that one has
            // begun.
            if (delayTime > 0) prevMergeAction = MergeAction::MERGE;
        } else {
            break;
        }
    }

    prevMergeAction = MergeAction::NONE;
    if (IsGameOver()) {
        OnNoMove();
    } else {
        NextRound(guideMode ? GUIDE_TURN_END_WAIT : TURN_END_WAIT);
    }
}

NumberGameController::BlockList NumberGameController::ApplyGravity() {
    BlockList moved;
    // The moves are planned from one copy of the board, but GetBlock looks at the live
    // coordinates. A move out of a cell must therefore come before a move into it, or the wrong
    // block could be found.
    for (const auto& [from, to] : NumberBoard::GravityMoves(Board(), traits.shape)) {
        BlockView& block = *GetBlock(from.row, from.col);
        // The coordinates change at once and the tween only catches up, so the board is already
        // right for the next check.
        block.SetCoords(to);
        block.SetPriority(CombinePriority::DROP_ON_CRUSH);
        Tweens::Move(block, traits.cellPosition(to.row, to.col), traits.gravitySeconds).Play();
        moved.emplace_back(block);
    }
    return moved;
}

float NumberGameController::CheckMerge(const BlockView& block) {
    if (block.GetMergeMark()) return 0;
    const Blocks match = MatchOf(block);
    // The match includes the block itself, so a size of 1 means that it has no partner.
    return match.size() > 1 ? DoCombine(match) : 0;
}

// Removes every matched block but the one at `target`, and calls `addTrail` once for each removed.
// The survivor keeps its old power here; the caller upgrades it. It joins the check list because
// its new power may match other neighbours.
BlockView& NumberGameController::Absorb(const Blocks& match, Coords target,
                                        const std::function<void(MergeMoveDirection)>& addTrail) {
    for (const BoardBlock& other : match) {
        if (other.cell == target) continue;
        RemoveBlock(*GetBlock(other.cell.row, other.cell.col));
        addTrail(MergeRule::GetDirectionFrom(other.cell, target));
    }
    BlockView& block = *GetBlock(target.row, target.col);
    block.BringToFront();
    blockCheckList.emplace_back(block);
    return block;
}

void NumberGameController::RemoveBlock(BlockView& block) {
    // Without this the chain would later check a block that is no longer on the board.
    std::erase(blockCheckList, Handle<BlockView>(block));
    block.RemoveSelf();
}

void NumberGameController::Crush(BlockView& block) {
    // Leaving the block layer takes the block off the board at once, while its animation still
    // plays.
    block.SetParent(*nodes.blockCrushingLayer);
    block.ShineAndCrush();
}

int NumberGameController::AddScore(int power) {
    const int points = NumberBoard::ValueOf(power);
    // The score stops at its type's limit instead of overflowing.
    currentScore = SaturatingAdd(currentScore, points);
    data.SetBestScore(currentScore);
    UpdateScoreLabel();

    data.AddNumberStats(power, 1);
    statsListOfGame.Add(power, 1);
    if (traits.dailyPowers.Contains(power) && data.CountNow()) {
        DailyTaskUtils::AddDailyNumberGet(data.GameId(), power);
        RefreshDailyProgress();
    }
    return points;
}

Routine NumberGameController::NextRound(float delay) {
    co_await Seconds(delay);
    for (const auto& block : SettledBlocks()) {
        block->ResetPriority();
    }

    const int maxPower = NumberBoard::GetMaxPowerOnBoard(Board());
    // Compares the highest power now with that of the last round. A score bonus takes precedence,
    // so a turn that earns one shows no combo praise.
    if (NumberRewards::EarnsScoreBonus(maxPowerOnBoard, maxPower)) {
        ShowScoreBonusDialog(maxPower);
    } else if (mergeCombo >= FIRST_PRAISED_COMBO) {
        ShowMergeComboMessage(mergeCombo);
    }
    mergeCombo = 1;
    maxPowerOnBoard = maxPower;

    // SpawnBlock waits for the end of the frame, so OnRoundEnd runs before the new block is placed
    // and the board saved.
    SpawnBlock();
    OnRoundEnd();
}

void NumberGameController::ShowMergeComboMessage(int combo) {
    // Combo 5 gives grade 0, "Good!", and combo 7 gives grade 2, "WOW!". From 8 on the grade stays
    // at 3, the last entry.
    const std::size_t grade =
        std::min(static_cast<std::size_t>(combo - FIRST_PRAISED_COMBO), PRAISE.size() - 1);
    nodes.comboLabel->Show(PRAISE[grade]);
    AudioManager::Instance().PlayCombo(static_cast<int>(grade) + 1);
}

void NumberGameController::ShowScoreBonusDialog(int powerGet) {
    gamePaused = true;
    auto& dialog = dialogLayer->Add<DialogScoreBonus2048>();
    dialog.OnShow(powerGet);
    dialog.SetGameCallBack(this);
}

int NumberGameController::GeneratePower() const {
    return traits.newBlocks.Draw(GameRandom());
}

Routine NumberGameController::SpawnBlock() {
    co_await EndOfFrame();
    // A turn that a booster began has left the player's block where it was.
    if (!currentBlock || currentBlock->GetStatus() != BlockStatus::DROPPING) {
        // FinishGuide clears `guideMode`, so the next line asks for no further move and the board
        // is saved below.
        if (guideMode && guideStep == traits.guideInfo.size()) FinishGuide();
        if (guideMode) nextPower = NextGuideMove();
        PlaceCurrentBlock(nextPower == NO_POWER ? GeneratePower() : nextPower);
        Effects::PopIn(*currentBlock, SPAWN_SECONDS);

        // During the guide this draw is overwritten by the next scripted move. The draw made with
        // the last move becomes the first free block.
        nextPower = GeneratePower();
        if (HasShowNextBuff()) {
            ShowNextBlock();
        } else {
            HideNextBlock();
        }
    }
    if (!guideMode) SaveBoardInfo();
}

// Vadiv 2048's turn: aim, shot, landing and merge.

#include <algorithm>

#include "engine/motion/tweens.h"
#include "games/number2048/controller/shoot2048_controller.h"
#include "games/number2048/rules/merge_rule.h"
#include "games/number2048/rules/shoot2048_utils.h"
#include "games/number2048/views/merge_tails.h"
#include "services/common_utils.h"
#include "shell/core/audio_manager.h"
#include "shell/ui/widgets/score_add_text.h"

namespace {

constexpr int NO_COLUMN = TouchListenerShoot::NO_COLUMN;

constexpr float HIGHLIGHT_WIDTH = 164;
constexpr float HIGHLIGHT_ALPHA = 0.5F;
constexpr float HIGHLIGHT_FADE_SECONDS = 0.5F;
constexpr float GHOST_OPACITY = 0.3F;
constexpr float GHOST_DELAY = 0.2F;
constexpr float GHOST_FADE_SECONDS = 0.2F;

constexpr float SHOT_SECONDS_PER_ROW = 0.03F;
constexpr float LONGEST_SHOT_SECONDS = 0.1F;
constexpr int TRAIL_CELLS = 2;
constexpr Vec2 SCORE_OFFSET{0, -50};

}  // namespace

int Shoot2048Controller::GetTargetRowOfCol(int col) const {
    return NumberBoard::LandingRow(Board(), Shape(), col).value_or(BlockView::NOWHERE);
}

bool Shoot2048Controller::CanShootAt(int col) const {
    // A null PlayableBlock rules out a shot while the game is paused or the last block is still
    // under way.
    return PlayableBlock() && IsColAllowed(col) && !NumberBoard::IsColFull(Board(), Shape(), col);
}

void Shoot2048Controller::OnChangeCol(int touchedCol) {
    // A move to a full column is ignored, so the aim stays on the last column that could be shot
    // at.
    if (touchedCol == prevTouchCol || !CanShootAt(touchedCol)) return;
    if (touchedCol == NO_COLUMN) {
        HideAim();
    } else {
        ShowAim({GetTargetRowOfCol(touchedCol), touchedCol});
    }
}

void Shoot2048Controller::ShowAim(Coords cell) {
    const Vec2 target = Shoot2048Utils::GetBlockPos(cell.row, cell.col);
    Image& highlight = *own.highlightCol;
    const float foot = highlight.Position().y;
    // Stops the fade left over from the last shot, which would go on dimming the new highlight.
    Tweens::KillOwnedBy(highlight);
    highlight.SetPosition({target.x, foot});
    // Stretches the highlight from its fixed foot to the far edge of the target cell. With the
    // foot at -300 and the target at 100, it is 400 plus half a block high.
    highlight.SetSize({HIGHLIGHT_WIDTH, target.y + Shoot2048Config::BLOCK_SIZE / 2 - foot});
    highlight.SetColor(currentBlock->GetColor().WithAlpha(HIGHLIGHT_ALPHA));

    NumberShoot& ghost = *own.numberTarget;
    // InitBlock takes the column before the row, the other way round from Coords.
    ghost.InitBlock(currentBlock->GetPower(), cell.col, cell.row, BlockStatus::DROPPING);
    ghost.SetName("numberTarget");
    ghost.SetPosition(target);
    // The ghost fades in only when aiming starts. Sliding to another column just moves it.
    if (prevTouchCol == NO_COLUMN) {
        Tweens::Fade(ghost, GHOST_OPACITY, GHOST_FADE_SECONDS).Delayed(GHOST_DELAY).Id(ghost).Play();
    }
    prevTouchCol = cell.col;
}

void Shoot2048Controller::HideAim() {
    // The fade has to be stopped before the opacity is set, or its delayed start could bring the
    // ghost back after the finger has lifted.
    Tweens::Kill(*own.numberTarget);
    own.numberTarget->SetOpacity(0);
    own.highlightCol->SetAlpha(0);
    prevTouchCol = NO_COLUMN;
}

void Shoot2048Controller::OnReleaseHand(int shootCol) {
    HideAim();
    if (shootCol == NO_COLUMN || !CanShootAt(shootCol)) return;

    const int row = GetTargetRowOfCol(shootCol);
    auto& block = dynamic_cast<NumberShoot&>(*currentBlock);
    // From here on PlayableBlock returns null, so no second shot can start before the next block
    // is placed.
    block.SetStatus(BlockStatus::TOUCHED_MOVING);
    block.SetCol(shootCol);
    block.SetTargetRow(row);
    block.SetParent(*nodes.blockLayer);
    // A quick shot can come while the block is still popping in, so its tweens are stopped and its
    // full scale is set by hand.
    Tweens::KillOwnedBy(block);
    block.SetScale(1);
    block.SetPosition(Shoot2048Utils::GetStartPos(shootCol));
    // Row 0 takes 0.03 seconds and row 2 takes 0.09. From row 3 on the limit of 0.1 applies.
    const float seconds = std::min(static_cast<float>(row + 1) * SHOT_SECONDS_PER_ROW, LONGEST_SHOT_SECONDS);
    Tweens::Move(block, Shoot2048Utils::GetBlockPos(row, shootCol), seconds)
        .AppendCallback([this, &block] { OnBlockDropComplete(block); })
        .Play();

    own.highlightCol->SetAlpha(1);
    Tweens::FadeColor(*own.highlightCol, 0, HIGHLIGHT_FADE_SECONDS).Play();
    AudioManager::Instance().PlayShoot();
}

void Shoot2048Controller::OnBlockDropComplete(BlockView& block) {
    // Has to come before the match check, which looks only at blocks settled on the board.
    block.OnDropComplete();
    ClearMergeMark();
    if (GetMatchListBy(block).size() > 1) {
        ClearUndo();
    } else {
        AudioManager::Instance().PlayShootHit();
        block.ShowDropDoneEffect();
        block4Undo = block;
    }
    StartChain(block);
}

void Shoot2048Controller::ClearMergeMark() {
    for (const auto& block : nodes.blockLayer->Children<BlockView>()) {
        // CheckMerge passes over marked blocks, so a mark left from an earlier turn would keep a
        // block from merging.
        block->SetMergeMark(false);
    }
}

// Starts the merge and returns how long the chain must wait for it. The first merge of a run waits
// only for its trails; one straight after another merge adds TIME_COMBO_WAIT before it. As the
// trail time comes on top, Combine has changed the board before the chain looks again.
float Shoot2048Controller::DoCombine(const Blocks& match) {
    const float delay = prevMergeAction == MergeAction::MERGE ? Shoot2048Config::TIME_COMBO_WAIT : 0;
    Combine(match, delay);
    return delay + Shoot2048Config::TIME_TAIL_MERGE;
}

// Takes the match by value, because the routine may go on after the caller's list has gone.
Routine Shoot2048Controller::Combine(Blocks match, float delay) {
    if (delay > 0) co_await Seconds(delay);

    const Coords cell = MergeRule::ShootTarget(match);
    const int power = MergeRule::MergedPower(match);
    float wait = 0;
    // Absorb calls the lambda before it returns, so its references stay valid. `wait` ends up as
    // the time of the last trail started.
    BlockView& target = Absorb(match, cell, [&](MergeMoveDirection direction) {
        auto& trail = nodes.tailLayer->Add<Shoot2048TailSc>();
        trail.InitTailAnimation(cell.row, cell.col, TRAIL_CELLS, match.front().power, direction);
        wait = trail.StartAnimation(0, power);
    });
    AudioManager::Instance().PlayMerge(mergeCombo++);
    CommonUtils::VibrateShort();
    // The power rises at once, so the chain can go on with it, while the score waits for the
    // trails in OnUpgradeBlock.
    target.UpgradeNumber(power);
    OnUpgradeBlock(cell, power, wait);
}

// By its cell and not by its block: after a long frame the next merge may have taken that already.
Routine Shoot2048Controller::OnUpgradeBlock(Coords cell, int power, float delay) {
    co_await Seconds(delay);
    const Vec2 position = Shoot2048Utils::GetBlockPos(cell.row, cell.col) + SCORE_OFFSET;
    nodes.scoreLayer->Add<ScoreAddText>().ShowScore(position, AddScore(power), ScoreDirection::DOWN);
}

void Shoot2048Controller::OnRoundEnd() {
    // Cleared before SpawnBlock saves at the end of the frame, so that save holds no unfinished
    // turn.
    unsettledCells.clear();
    Release();
    UpdateUndoButton();
}

void Shoot2048Controller::OnNoMove() {
    // Without the hold, closing the revive dialog would reach ResumeIfFree and lift the pause.
    // After a revive, OnRoundEnd releases it.
    Hold();
    NumberGameController::OnNoMove();
}

void Shoot2048Controller::OnRevived(bool byCoin) {
    // The revive clears rows, so the last shot may be gone or the board around it changed.
    ClearUndo();
    NumberGameController::OnRevived(byCoin);
}

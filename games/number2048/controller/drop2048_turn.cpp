// Drop 2048's turn: fall, steering, landing and merge.

#include <algorithm>

#include "engine/engine.h"
#include "engine/motion/tweens.h"
#include "games/number2048/controller/drop2048_controller.h"
#include "games/number2048/rules/drop2048_utils.h"
#include "games/number2048/rules/merge_rule.h"
#include "games/number2048/views/merge_tails.h"
#include "shell/core/audio_manager.h"
#include "shell/ui/widgets/score_add_text.h"

namespace {

constexpr float DROP_SECONDS = 0.2F;
constexpr float HIGHLIGHT_WIDTH = 164;
constexpr float HIGHLIGHT_IN_SECONDS = 0.05F;
constexpr float HIGHLIGHT_OUT_SECONDS = 0.5F;
constexpr int TRAIL_CELLS = 2;
constexpr Vec2 SCORE_OFFSET{0, 50};

/// The danger line's alpha, out of 255, by the highest row that is taken.
constexpr std::array<float, Drop2048Config::ROW_COUNT> DANGER_BY_ROW{0, 0, 0, 72, 128, 168};

}  // namespace

// The base update comes before the pause check, so the show-next bonus keeps counting down behind
// the tap-to-play layer, while the fall and the played time stand still.
void Drop2048Controller::OnUpdate() {
    NumberGameController::OnUpdate();
    if (guideMode || gamePaused) return;

    const float seconds = Engine::Current().DeltaTime();
    playedTime += seconds;
    UpdateSpeedBar();
    if (!PlayableBlock()) return;

    // `y` stays unclamped for the landing test, but the block is never drawn below its target. At
    // speed 300 and a frame of 0.1 s, a block 20 above its target would end 10 below it; it is
    // drawn on the target and lands in that frame.
    const float y = currentBlock->Position().y - seconds * GetCurrentSpeed();
    currentBlock->SetPosition({TargetPos().x, std::max(y, TargetPos().y)});
    if (y <= TargetPos().y) OnBlockDropComplete(*currentBlock);
}

float Drop2048Controller::GetCurrentSpeed() const {
    return Drop2048Utils::SpeedAfter(playedTime);
}

// The base speed gives an empty bar, the top speed a full one, and a speed midway between them
// half a bar.
void Drop2048Controller::UpdateSpeedBar() {
    using Config = Drop2048Config;
    own.speedBar->SetFill((GetCurrentSpeed() - Config::SPEED_BASE) /
                          (Config::SPEED_MAX - Config::SPEED_BASE));
}

void Drop2048Controller::OnChangeCol(int col) {
    if (PlayableBlock() && IsColAllowed(col) && col != target.col) SteerTo(col);
}

// Refuses a full column, for which there is no landing row, and one whose landing cell is above
// the block, since the block would have to rise. `target` is set before the position because
// `TargetPos` reads it. The height is kept, so steering is purely sideways.
void Drop2048Controller::SteerTo(int col) {
    const std::optional<int> row = NumberBoard::LandingRow(Board(), Shape(), col);
    const float y = currentBlock->Position().y;
    if (!row || y < Drop2048Utils::GetBlockPosY(*row)) return;

    target = {*row, col};
    currentBlock->SetCol(col);
    currentBlock->SetPosition({TargetPos().x, y});
}

Vec2 Drop2048Controller::TargetPos() const {
    return Drop2048Utils::GetBlockPos(target.row, target.col);
}

// The block drops to `target`, the column it was last steered to; `touchedCol` only serves the
// guide's check.
void Drop2048Controller::DoDropNumber(int touchedCol) {
    if (!PlayableBlock() || !IsColAllowed(touchedCol)) return;
    currentBlock->SetStatus(BlockStatus::TOUCHED_MOVING);
    Tweens::Move(*currentBlock, TargetPos(), DROP_SECONDS)
        .AppendCallback([this] { OnBlockDropComplete(*currentBlock); })
        .Play();
}

// The cell is set first, because the match and the column flash both depend on it. A match of one
// is the block alone, so it gets the plain landing sound and effect.
void Drop2048Controller::OnBlockDropComplete(BlockView& block) {
    block.SetCoords(target);
    block.OnDropComplete();
    nextBlockCol = target.col;
    FlashColumn(block);
    if (GetMatchListBy2(block).size() == 1) {
        AudioManager::Instance().PlayShoot();
        block.ShowDropDoneEffect();
    }
    StartChain(block);
}

// A flash still running on this column is stopped first, or both would change the same colour. The
// strip spans from its own position down to the block: 700 and 140 give a height of 560.
void Drop2048Controller::FlashColumn(const BlockView& block) {
    auto& highlight = own.highlightLayer->Get<Image>("Col" + std::to_string(block.GetCol()));
    Tweens::KillOwnedBy(highlight);
    highlight.SetSize({HIGHLIGHT_WIDTH, highlight.Position().y - block.Position().y});
    highlight.SetColor(block.GetColor().WithAlpha(0));
    Tweens::FadeColor(highlight, 1, HIGHLIGHT_IN_SECONDS)
        .Append(Tweens::FadeColor(highlight, 0, HIGHLIGHT_OUT_SECONDS))
        .Play();
}

Blocks Drop2048Controller::GetMatchListBy(const BlockView& block) const {
    return MergeRule::ConnectedGroup(Board(), block.State());
}

// Each trail overwrites `delay`, so the last one sets the wait. The target keeps its old number
// until `UpgradeBlock` resumes.
float Drop2048Controller::DoCombine(const Blocks& match) {
    const Coords cell = MergeRule::DropTarget(match);
    float delay = 0;
    BlockView& block = Absorb(match, cell, [&](MergeMoveDirection direction) {
        auto& trail = nodes.tailLayer->Add<Drop2048TailSc>();
        trail.InitTailAnimation(cell.row, cell.col, TRAIL_CELLS, match.front().power, direction);
        delay = trail.StartAnimation(0);
    });
    // Begun before the chain's own wait of the same length, so the block has grown by its next step.
    UpgradeBlock(block, MergeRule::MergedPower(match), delay);
    return delay;
}

Routine Drop2048Controller::UpgradeBlock(Handle<BlockView> block, int power, float delay) {
    co_await Seconds(delay);
    nodes.scoreLayer->Add<ScoreAddText>().ShowScore(block->Position() + SCORE_OFFSET, AddScore(power));
    // The sound gets the count before it goes up: 1 for a turn's first merge, 2 for its second.
    AudioManager::Instance().PlayMerge(mergeCombo++);
    block->UpgradeNumber(power);
}

void Drop2048Controller::UpdateRedLine() {
    // A negative row would become a huge index in the cast, so it is raised to 0 first.
    const auto row = static_cast<std::size_t>(std::max(0, NumberBoard::GetMaxRowOnBoard(Board())));
    own.redLine->SetAlpha(DANGER_BY_ROW[row] / 255);
}

/*
 * Runs the turn that follows a drop. CheckNextAction takes tiles from blockCheckList one by one
 * and awaits each merge so that no two overlap; a tile that has gone up joins the list again,
 * which makes the chain. When the list is empty, NextRound closes the turn: it praises a long
 * chain, then either moves the guide on or saves and makes the game-over test.
 */
#include <algorithm>
#include <utility>

#include "engine/motion/tweens.h"
#include "games/common/tile_merge/controller/controller.h"
#include "shell/core/audio_manager.h"
#include "shell/core/saturating.h"
#include "shell/ui/widgets/score_add_text.h"

namespace TileMerge {
namespace {

/// Less a tile's power, this is its priority.
constexpr int TOP_PRIORITY = 100;
/// From a tile's going up to its next search for partners.
constexpr float CHAIN_GAP_SECONDS = 0.2F;
constexpr float TURN_END_SECONDS = 0.05F;
constexpr float GUIDE_STEP_GAP_SECONDS = 1;

constexpr Vec2 SCORE_LABEL_OFFSET{0, 50};
constexpr float OLD_SCORE_FADE_SECONDS = 0.08F;

struct Praise {
    const char* text;
    int sound;
};
constexpr int INCREDIBLE_COMBO = 4;
constexpr Praise NICE{"Nice!", 2};
constexpr Praise INCREDIBLE{"Incredible!", 4};

/// Below 0 when `a` is to be examined before `b`.
int ComparePriority(const TileView& a, const TileView& b) {
    return b.mergePriority - a.mergePriority;
}

}  // namespace

void Controller::QueueForMerge(TileView& block) {
    // Power 3 gives 97 and power 5 gives 95; the higher number is examined first.
    block.mergePriority = TOP_PRIORITY - block.GetPower();
    blockCheckList.emplace_back(block);
}

Routine Controller::CheckNextAction(float delay) {
    co_await Seconds(delay);
    while (const Handle<TileView> block = TakeNextBlock()) {
        co_await CheckMerge(block);
    }
    NextRound(TURN_END_SECONDS);
}

Handle<TileView> Controller::TakeNextBlock() {
    // Queued tiles can have been merged into others since, and their handles are then null.
    std::erase(blockCheckList, nullptr);
    if (blockCheckList.empty()) return nullptr;
    // Of equals this finds the first, so an equal pair merges into its tile 0.
    const auto next = std::ranges::min_element(
        blockCheckList, [](const auto& a, const auto& b) { return ComparePriority(*a, *b) < 0; });
    // Copied before the erase, which invalidates the iterator.
    Handle<TileView> block = *next;
    blockCheckList.erase(next);
    return block;
}

bool Controller::HasMergeOnPutBlock() const {
    return std::ranges::any_of(blockCheckList, [board = GetBoard()](const auto& block) {
        return block && std::ssize(board.GetSameNumberFrom(block->GetCoords())) >= block->mergeAmountNeed;
    });
}

Routine Controller::CheckMerge(Handle<TileView> diceBlock) {
    const Board::Group group = GetBoard().GetSameNumberFrom(diceBlock->GetCoords());
    const int size = static_cast<int>(group.size());
    // A tile without enough partners leaves the queue and stays on the board as it is.
    if (size < diceBlock->mergeAmountNeed) {
        co_await NextFrame();
    } else {
        // MergeInto clears the partners away first, and its return value is the wait before the
        // upgrade.
        co_await DoUpgradeDice(diceBlock, size, MergeInto(*diceBlock, group));
    }
}

Routine Controller::DoUpgradeDice(Handle<TileView> diceToUpgrade, int blocksMerged, float delay) {
    co_await Seconds(delay);
    diceToUpgrade->UpgradeNumber();
    diceToUpgrade->mergeAmountNeed = AmountNeededInChain();
    ++mergeCombo;
    OnUpgraded(*diceToUpgrade, blocksMerged);

    if (diceToUpgrade->GetPower() < EXPLODING_POWER) {
        // Not through QueueForMerge, so no new mergePriority is set here.
        blockCheckList.push_back(diceToUpgrade);
        co_await Seconds(CHAIN_GAP_SECONDS);
    } else {
        // A tile at the limit explodes instead of going back into the queue, and the chain waits
        // for it.
        co_await DoExplosionAt(diceToUpgrade);
    }
}

Routine Controller::NextRound(float delay) {
    co_await Seconds(delay);
    for (const auto& block : layout.blockLayer->Children<TileView>()) {
        block->OnTurnEnd();
    }
    // The combo is passed by value, so the reset below does not touch the praise.
    if (mergeCombo >= setup.smallestPraisedCombo) ShowComboEffect(0, mergeCombo);
    mergeCombo = 0;
    OnTurnEnd();

    if (guideMode) {
        OnGuideStepComplete(GUIDE_STEP_GAP_SECONDS);
        co_return;
    }
    SaveBoardInfo();
    setup.data.SetCurrentScore(currentScore);
    // Cleared after the settled board and score are stored; until then a relaunch runs the chain
    // again.
    setup.data.GetUnsettledTurn().Clear();
    // A refresh that came during the turn may save the game.
    CheckGameOverAfterRefresh();
}

Routine Controller::ShowComboEffect(float crushDelay, int combo) {
    co_await Seconds(crushDelay);
    const Praise& praise = combo >= INCREDIBLE_COMBO ? INCREDIBLE : NICE;
    layout.textCombo->Show(praise.text);
    AudioManager::Instance().PlayCombo(praise.sound);
}

void Controller::AddScore(Vec2 pos, int add) {
    currentScore = SaturatingAdd(currentScore, add);
    // In a chain the next label rises to the very spot where the last one still stands.
    for (const auto& earlier : layout.scoreLayer->Children()) {
        // Comes before the new label is added, which would otherwise fade with the rest.
        Tweens::Fade(*earlier, 0, OLD_SCORE_FADE_SECONDS).Play();
    }
    layout.scoreLayer->Add<ScoreAddText>().ShowScore(pos + SCORE_LABEL_OFFSET, add);
    layout.scoreBoard->CountUpTo(currentScore);
    if (!guideMode) RaiseBestScore();
}

void Controller::RaiseBestScore() {
    setup.data.SetBestScore(currentScore);
    layout.scoreBoard->ShowBest(setup.data.GetBestScore());
}

}  // namespace TileMerge

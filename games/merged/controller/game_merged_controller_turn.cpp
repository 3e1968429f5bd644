/*
 * Plays out what happens within a turn: merged tiles give way to trails, the upgraded tile scores,
 * and an explosion clears the cells around it. `MergeInto` returns how long the trails hold up the
 * merge, and the explosion routine waits out its own effect. Both kinds of explosion, from a merge
 * and from a revival, go through the `Coords` overload.
 */
#include <algorithm>

#include "games/common/tile_merge/rules/merge_path.h"
#include "games/merged/controller/game_merged_controller.h"
#include "games/merged/views/merged_tail_sc.h"
#include "games/merged/views/number_explosion_sc.h"
#include "shell/core/audio_manager.h"
#include "shell/core/daily_task_utils.h"

using namespace GameMerged;

namespace {

/// For each merge of its turn so far.
constexpr int EXPLOSION_POINTS = 50;
constexpr float EXPLOSION_SECONDS = 0.9F;

}  // namespace

float GameMergedController::MergeInto(TileView& root, const TileMerge::Board::Group& group) {
    // The first member is the root, which survives; the group must therefore not be empty. The
    // others go at once, and the trails stand in for them.
    for (const auto& member : std::span(group).subspan(1)) {
        GetBlock(member.cell)->Destroy();
    }
    float delay = 0;
    for (const TailRoute& route : TileMerge::PlanTrails(group)) {
        auto& trail = layout.mergeLayer->Add<MergedTailSc>();
        // The trail counts cells while the route counts steps, hence the added 1: a route of
        // length 2 covers 3 cells.
        trail.InitTailAnimation(route.endRow, route.endCol, route.length + 1, root.GetPower(),
                                route.direction);
        const float wait = static_cast<float>(route.waitLength) * MergedTailSc::STYLE.seconds;
        // Trails overlap in time, so the longest counts: waits of 0 and 1 yield one and two times
        // `seconds`, and the result is the latter.
        delay = std::max(delay, trail.StartAnimation(wait));
    }
    return delay;
}

int GameMergedController::AmountNeededInChain() const {
    // In the guide a chain would take the tiles that its later steps are built on.
    return guideMode ? TileMerge::FULL_GROUP : TileMerge::CHAIN_GROUP;
}

void GameMergedController::OnUpgraded(TileView& block, int blocksMerged) {
    const int power = block.GetPower();
    if (power == TileMerge::EXPLODING_POWER) {
        // An explosion scores by combo alone: a combo of 3 gives 150 points. It returns before the
        // merge sound and the usual score.
        AddScore(block.Position(), mergeCombo * EXPLOSION_POINTS);
        return;
    }
    if (power == UtilsMerged::SPECIAL_POWER) {
        if (CountNow()) DailyTaskUtils::AddDaily7Made();
        RefreshDailyProgress();
    }
    // The power is read after the upgrade, hence the 1 taken off: power 4 from 3 blocks at combo 2
    // gives 3 * 3 * 2 = 18 points.
    AddScore(block.Position(), (power - 1) * blocksMerged * mergeCombo);
    AudioManager::Instance().PlayMerge(1);
}

Routine GameMergedController::DoExplosionAt(Handle<TileView> block) {
    // The coordinates are read before the blast, and the handle is not used after it.
    DoExplosionAt(block->GetCoords());
    co_await Seconds(EXPLOSION_SECONDS);
}

void GameMergedController::DoExplosionAt(Coords cell) {
    AudioManager::Instance().PlayExplosion();
    layout.effectLayer->Add<NumberExplosionSc>({"Explosion", CellCentre(cell)}).ShowAnimation();
    ClearAround(cell);
    GetGrid(cell)->ShowHighlight();
}

void GameMergedController::DoReviveExplosion(Coords cell) {
    DoExplosionAt(cell);
    AfterRevive();
}

void GameMergedController::OnTurnEnd() {
    // Turns of the guide leave the daily best score untouched.
    if (!guideMode) SaveDailyScore();
}

void GameMergedController::SaveDailyScore() const {
    DailyTaskUtils::SetDailyBestScoreOf1010(GameConfig::GAME_DEFAULT, currentScore);
}

/*
 * Plays out a turn: tiles slide together, the upgraded tile scores, a 2048 tile explodes, and the
 * level is checked at the end. Methods that start an effect return its length or wait for it,
 * which keeps the steps in order. Merges add experience only in memory, and CheckUserLevelUp
 * stores it.
 */
#include "engine/motion/tweens.h"
#include "games/zanth/controller/game_zanth_controller.h"
#include "games/zanth/data/data_hex_utils.h"
#include "games/zanth/dialogs/dialog_level_up.h"
#include "games/zanth/views/hex_effects.h"
#include "services/common_utils.h"
#include "shell/core/audio_manager.h"
#include "shell/core/daily_task_utils.h"

using namespace GameZanth;

namespace {

constexpr float SLIDE_SECONDS = 0.3F;

/// A 2048 tile swells and trembles before it explodes.
constexpr float TREMBLE_SECONDS = 1.1F;
constexpr float SWELL_SCALE = 1.3F;
constexpr float SWELL_SECONDS = 0.2F;

constexpr float REVIVE_DELAY = 0.3F;

}  // namespace

float GameZanthController::MergeInto(TileView& root, const TileMerge::Board::Group& group) {
    // The first member of the group is the root, which stays in place. The others slide to it and
    // are destroyed on arrival, so the group must not be empty.
    for (const auto& member : std::span(group).subspan(1)) {
        TileView& block = *GetBlock(member.cell);
        block.BringToFront();
        Tweens::Move(block, root.Position(), SLIDE_SECONDS)
            .Eased(Ease::IN_BACK)
            .AppendCallback([&block] { block.Destroy(); })
            .Play();
    }
    // The root counts too, so a merge of three tiles earns 3 points of experience.
    AddExp(static_cast<int>(group.size()));
    return SLIDE_SECONDS;
}

void GameZanthController::OnUpgraded(TileView& block, int /*blocksMerged*/) {
    const int power = block.GetPower();
    if (mergeCombo > 1) textComboCorner->ShowComboCorner(mergeCombo);
    if (power == TileMerge::EXPLODING_POWER) {
        if (CountNow()) DailyTaskUtils::AddDailyNumberGet(GAME_NAME, power);
        RefreshDailyProgress();
        CommonUtils::VibrateLong();
        AudioManager::Instance().PlayMerge2048();
    } else {
        CommonUtils::VibrateShort();
        AudioManager::Instance().PlayMerge(1);
    }
    // The tile's number times the combo: power 5 in the second merge of a turn gives 2 * 32 = 64
    // points.
    AddScore(block.Position(), mergeCombo * (1 << power));
    ShowMergeEffect(block);
}

// The effect is a node of its own in the merge layer, so it does not depend on the tile, which
// DoKnockBlock destroys right after this call.
void GameZanthController::ShowMergeEffect(const TileView& block) {
    layout.mergeLayer
        ->Add<HexMergeEffectSc>({"MergeEffect", block.Position()},
                                UtilsHex::GetColorOfNumber(block.GetPower()))
        .ShowAnimation();
}

Routine GameZanthController::DoExplosionAt(Handle<TileView> block) {
    block->BringToFront();
    Tweens::ShakePosition(*block, TREMBLE_SECONDS, /*strength=*/10, /*vibrato=*/50, /*randomnessDegrees=*/90)
        .Join(Tweens::Scale(*block, SWELL_SCALE, SWELL_SECONDS))
        .Play();
    // The swelling ends after 0.2 seconds and the tremble after 1.1, so this wait covers both.
    co_await Seconds(TREMBLE_SECONDS);
    const float effectSeconds = Explode(block->GetCoords());
    co_await Seconds(effectSeconds);
}

void GameZanthController::DoReviveExplosion(Coords cell) {
    CallAfter(REVIVE_DELAY, [this, cell] {
        // The length of the effect is not used here, so AfterRevive runs while the explosion is
        // still playing.
        Explode(cell);
        GetGrid(cell)->ShowHighlight();
        AfterRevive();
    });
}

float GameZanthController::Explode(Coords cell) {
    AudioManager::Instance().PlayExplosion();
    AddScore(CellCentre(cell), EXPLOSION_POINTS);
    ClearAround(cell);
    return layout.effectLayer->Add<HexExplosionSc>({"Explosion", CellCentre(cell)}).ShowAnimation();
}

// Raises at most one level per turn and carries the rest over. If 100 points are needed, 130
// become the next level with 30 left. Should those 30 be enough for yet another level, it follows
// at the end of the next turn.
void GameZanthController::CheckUserLevelUp() {
    const int need = UtilsHex::GetExpNeedFor(experience.level + 1);
    if (experience.exp >= need) {
        experience = {experience.level + 1, experience.exp - need};
        DataHexUtils::SetLevel(experience.level);
        dialogLayer->Add<DialogLevelUp>().OnShow(this, experience.level);
        levelBar->ShowLevelUp(experience);
    } else {
        levelBar->ShowGain(experience);
    }
    // Stored in both cases, after any level-up has taken its share.
    DataHexUtils::SetExp(experience.exp);
}

/*
 * Plays a pour from both ends. The source reserves room in the target, travels there, tilts
 * further while the water flows, and goes home once its segment reports to OnPouringComplete; the
 * target's end is reported by OnFillingComplete. From ChangePivotPos until the return is over, the
 * source's position is that of its lip, not of its centre. isMoving and the disabled touch span
 * the same time.
 */
#include "engine/motion/tweens.h"
#include "games/watersort/views/tube_sc.h"
#include "shell/core/audio_manager.h"

namespace GameWaterSort {
namespace {

/// Level water has to span the whole length of a lying bottle.
constexpr Vec2 TILTED_WATER_SCALE{8, 1};

constexpr Vec2 DREGS_SIZE{2 * WaterConfig::TUBE_HEIGHT, WaterConfig::TUBE_HEIGHT};
/// Their surface, from the lip: while they flow, and once the widest belly is dry.
constexpr Vec2 DREGS_FLOWING{0, 11};
constexpr Vec2 DREGS_GONE{0, -30};
constexpr float DREGS_DRAIN_SECONDS = 0.2F;

}  // namespace

// The caller has to make sure that the source holds the units and that the target takes their
// colour, as nothing here checks it. Deselecting comes before StartPouring because it stops the
// bottle's tweens, which would include those of the pour.
void TubeSc::Pouring2Tube(TubeSc& targetTube, int height, PouringDirection direction) {
    SetTouchEnable(false);
    OnUnSelected(false);
    isMoving = true;
    BringToFront();
    targetTube.PrepareTopWater(GetTopColor()).AppendFillingTube(*this, height);
    StartPouring(targetTube, height, direction);
}

WaterSc& TubeSc::PrepareTopWater(int color) {
    WaterSc* top = GetTopWater();
    // An empty target gets a segment of no units, which the pour then fills; the colour matters
    // only in that case.
    return top ? *top : AddWater(color, 0);
}

Routine TubeSc::StartPouring(Handle<TubeSc> targetTube, int height, PouringDirection direction) {
    using namespace WaterConfig;
    // Taken before the water flows, so that both tilts start from the same count. For shape 1,
    // pouring 2 of 4 units tilts to 24.6 degrees and then, over 1.05 seconds, to 77.8.
    const int held = GetWaterHeight();
    ChangePivotPos(GetTubePivot(bottleThemeId, direction));
    for (const auto& water : Waters()) {
        water->SetScale(TILTED_WATER_SCALE);
    }
    Tilt(GetStartPouringAngle(bottleThemeId, held, direction), POURING_PREPARE_DURING)
        .Join(Tweens::Move(*this, targetTube->Position() + Vec2{0, POURING_POS_Y}, POURING_PREPARE_DURING))
        .Play();
    co_await Seconds(POURING_PREPARE_DURING);

    const float during = GetPouringDuring(height);
    Tilt(GetStartPouringAngle(bottleThemeId, held - height, direction), during).Eased(Ease::LINEAR).Play();
    AudioManager::Instance().PlayPouring(height);
    ShowSpill(direction);
    // The dregs are needed only when the pour takes everything.
    if (height == held) ShowDregs(during);
    GetTopWater()->DoPouring(height, during, direction);
    targetTube->DoFilling(*this, during);
}

// Moving the pivot alone would make the bottle jump. For shape 1, going from the centre to the
// right lip shifts the position by about (73, 199), which cancels that. The sum ignores rotation,
// so the bottle has to be upright.
void TubeSc::ChangePivotPos(Vec2 newPivot) {
    SetPosition(Position() + (newPivot - Pivot()) * Size());
    SetPivot(newPivot);
}

Tween TubeSc::Tilt(float degrees, float seconds) {
    return {*this, seconds, [this, degrees] {
                // The children turn back by the bottle's own angle and so stay level. The segments
                // are looked up at every step, so the list is current even if one has been
                // removed.
                return [this, from = Rotation(), degrees](float progress) {
                    SetRotation(Lerp(from, degrees, progress));
                    spill->SetRotation(-Rotation());
                    dregs->SetRotation(-Rotation());
                    for (const auto& water : Waters()) {
                        water->SetRotation(-Rotation());
                    }
                };
            }};
}

void TubeSc::ShowSpill(PouringDirection direction) {
    spill->SetPosition({});
    spill->SetScale({direction == PouringDirection::FROM_LEFT ? 1.0F : -1.0F, 1});
    spill->SetColor(GetTopWater()->Color());
    spill->SetActive(true);
}

void TubeSc::ShowDregs(float during) {
    // The bottle's position is now its lip. World coordinates are used because the dregs belong to
    // backWall, not directly to the bottle.
    dregs->SetWorldPosition(WorldPosition());
    auto& pool = dregs->Add<Image>({"Pool", DREGS_FLOWING, DREGS_SIZE, Anchor::CENTRE, Anchor::TOP}, "",
                                   GetTopWater()->Color());
    Tweens::Move(pool, DREGS_GONE, DREGS_DRAIN_SECONDS)
        .Eased(Ease::IN_SINE)
        .Delayed(during - DREGS_DRAIN_SECONDS)
        .Play();
}

void TubeSc::ShowFillingLine(Rgba color) {
    fillingLine->SetColor(color);
    fillingLine->SetActive(true);
}

void TubeSc::OnPouringComplete(WaterSc& water) {
    // A segment that gave only part of its units stays as the top water.
    if (water.GetHeight() == 0) water.Destroy();
    spill->SetActive(false);
    dregs->DestroyChildren();
    BackToPosAfterPouring();
}

Routine TubeSc::BackToPosAfterPouring() {
    const Vec2 home = Home();
    // The target is where the lip is when the bottle's centre is at home, because the pivot is
    // still at the lip.
    Tilt(0, WaterConfig::POURING_BACK_DURING)
        .Join(
            Tweens::Move(*this, home + (Pivot() - Anchor::CENTRE) * Size(), WaterConfig::POURING_BACK_DURING))
        .Play();
    co_await Seconds(WaterConfig::POURING_BACK_DURING);

    // The way back has a frame still to run, and it is laid out for the pivot at the lip.
    Tweens::KillOwnedBy(*this);
    for (const auto& water : Waters()) {
        water->SetScale(1);
        water->SetRotation(0);
    }
    SetRotation(0);
    SetPivot(Anchor::CENTRE);
    SetPosition(home);
    // The bottle is free again before the owner is told, so the owner finds it usable when it
    // looks for the next step.
    isMoving = false;
    SetTouchEnable(true);
    gameController->ShowNextGuide();
}

void TubeSc::OnFillingComplete() {
    // The owner hears of a completed bottle before it hears that the pours have landed; the second
    // call comes for an incomplete bottle too.
    if (IsBottleComplete()) {
        ShowCompleteEffect();
        gameController->OnFillingComplete(*this);
    }
    gameController->OnBallMoveComplete();
}

}  // namespace GameWaterSort

/*
 * Holds the trail measures of both number games and the colour change of the shooting game's
 * trail. `StartAnimation` adds tints and fades to the shared shrinking plan and then runs it; the
 * other trail adds nothing to the base class.
 */
#include "games/number2048/views/merge_tails.h"

#include "engine/motion/tweens.h"
#include "games/number2048/rules/drop2048_utils.h"
#include "games/number2048/rules/shoot2048_utils.h"

namespace {

// Several measures follow from the face of 156: a strip is a fifth of it (31.2), the overhang half
// (78) and the shrunk length a third (52).
constexpr MergeTrailStyle SHOOT_TRAIL{
    .cellPosition = Shoot2048Utils::GetBlockPos,
    .colorOf = Shoot2048Utils::GetColorByPower,
    .stripWidth = 31.2F,
    .cellStep = Shoot2048Config::BLOCK_SIZE,
    .overhang = 78,
    .extraLengths = {10, -20, 40, -20, 0},
    .shrunkLength = 52,
    .shrinkSeconds = {0.228F, 0.204F, 0.228F, 0.192F, 0.192F},
    .shrinkEase = Ease::IN_SINE,
    .seconds = Shoot2048Config::TIME_TAIL_MERGE,
};

constexpr MergeTrailStyle DROP_TRAIL{
    .cellPosition = Drop2048Utils::GetBlockPos,
    .colorOf = Drop2048Utils::GetColorByPower,
    .stripWidth = 33.6F,
    .cellStep = Drop2048Config::BLOCK_SIZE,
    .overhang = 84,
    .extraLengths = {0, -30, 0, -20, -10},
    .shrunkLength = 56,
    .shrinkSeconds = {0.3705F, 0.3315F, 0.3705F, 0.312F, 0.312F},
    .shrinkEase = Ease::OUT_SINE,
    .seconds = 0.39F,
};

constexpr float TINT_START = 0.15F;
constexpr float TINT_SECONDS = 0.15F;
// Equals TINT_START + TINT_SECONDS, so a strip's fade begins just as its tint ends and the two do
// not work on its colour together.
constexpr float FADE_START = 0.3F;

}  // namespace

Shoot2048TailSc::Shoot2048TailSc() : MergeTrail(SHOOT_TRAIL) {}

float Shoot2048TailSc::StartAnimation(float delay, int targetNumber) {
    const Rgba color = Shoot2048Utils::GetColorByPower(targetNumber);
    const float end = delay + SHOOT_TRAIL.seconds;

    // The tint starts at a fixed time from now, whatever the delay, and stretches to the trail's
    // end. With a delay of 0 it runs from 0.15 to 0.4, with 0.1 from 0.15 to 0.5.
    Tween plan = Shrink(delay).Insert(TINT_START,
                                      Tweens::Tint(*baseBlock, color, end - TINT_START).Eased(Ease::IN_SINE));
    for (const auto& strip : strips) {
        plan = plan.Insert(TINT_START, Tweens::Tint(*strip, color, TINT_SECONDS))
                   .Insert(FADE_START, Tweens::FadeColor(*strip, 0, end - FADE_START).Eased(Ease::IN_SINE));
    }
    return Run(plan, delay);
}

Drop2048TailSc::Drop2048TailSc() : MergeTrail(DROP_TRAIL) {}

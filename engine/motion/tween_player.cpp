/*
 * Plays tween plans: Add pairs a copy of the plan with one state per step, and Advance moves its
 * time on, applies the steps that have begun and then ends or restarts the round. The kill methods
 * just set a flag, and the entries are erased after the walk in Advance, so a callback may kill
 * tweens during it.
 */
#include "engine/motion/tween_player.h"

#include "engine/motion/scheduler.h"

void TweenPlayer::Add(const Tween& plan) {
    playing.push_back(std::make_unique<Playing>(Playing{plan, std::vector<StepState>(plan.steps.size())}));
}

void TweenPlayer::Advance(double gameSeconds, double realSeconds) {
    // Counted beforehand, so a tween that a callback adds first moves in the next Advance.
    const std::size_t count = playing.size();
    for (std::size_t index = 0; index < count; ++index) {
        Playing& tween = *playing[index];
        tween.Advance(tween.plan.unscaled ? realSeconds : gameSeconds);
    }
    std::erase_if(playing, [](const auto& tween) { return !tween->IsRunning(); });
}

void TweenPlayer::Kill(const TweenId& id) {
    for (const auto& tween : playing) {
        if (tween->plan.id == id) tween->over = true;
    }
}

void TweenPlayer::KillOwnedBy(const Node& owner) {
    for (const auto& tween : playing) {
        if (tween->plan.owner.Get() == &owner) tween->over = true;
    }
}

void TweenPlayer::KillAll() {
    for (const auto& tween : playing) {
        tween->over = true;
    }
}

void TweenPlayer::Playing::Advance(double seconds) {
    time += seconds;
    RunSteps();
    // A long frame can span several rounds: with a duration of 0.5 and a time of 1.2, two new
    // rounds begin and 0.2 is left.
    while (IsRunning() && time + TIME_SLACK >= plan.duration) {
        if (plan.loop) {
            BeginNextRound();
            RunSteps();
        } else {
            over = true;
        }
    }
}

void TweenPlayer::Playing::RunSteps() {
    for (std::size_t index = 0; index < states.size() && IsRunning(); ++index) {
        const Tween::Step& step = plan.steps[index];
        StepState& state = states[index];
        // Steps are sorted by start time, so the later ones have not begun either.
        if (step.start > time + TIME_SLACK) break;
        if (state.finished) continue;

        // A callback takes 0 seconds, so it is finished as soon as it is reached and runs once a
        // round.
        state.finished = time + TIME_SLACK >= step.start + step.seconds;
        if (step.callback) {
            step.callback();
        } else if (step.target) {
            // Kept from round to round, so the start value is read just once.
            if (!state.apply) state.apply = step.begin();
            // A finished step gets exactly 1, which also spares a change of 0 seconds the
            // division.
            const float t = state.finished ? 1 : static_cast<float>(time - step.start) / step.seconds;
            const int roundsToAdd = plan.loop == LoopType::INCREMENTAL ? round : 0;
            // In round 2, an eased 0.25 becomes 2.25 when the loop is incremental.
            state.apply(static_cast<float>(roundsToAdd) + ApplyEase(step.ease, t));
        }
    }
}

void TweenPlayer::Playing::BeginNextRound() {
    // Subtracted rather than set to 0, so the time past the end counts towards the new round.
    time -= plan.duration;
    ++round;
    // Backwards, so that a value changed twice ends up where the first change found it.
    for (std::size_t index = states.size(); index-- > 0;) {
        StepState& state = states[index];
        state.finished = false;
        if (plan.loop == LoopType::RESTART && state.apply && plan.steps[index].target) state.apply(0);
    }
}

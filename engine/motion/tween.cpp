/*
 * Builds tween plans as values and hands them to the current engine's player. Each builder changes
 * a copy and returns it, so a result that is dropped changes nothing. Changes and callbacks enter
 * through AddStep, which keeps the steps in order of start time, an order the player's walk relies
 * on.
 */
#include "engine/motion/tween.h"

#include <algorithm>

#include "engine/engine.h"

Tween::Tween(Node& target, float seconds, Begin begin) : owner(target) {
    AddStep({.seconds = seconds, .target = target, .begin = std::move(begin)});
}

void Tween::AddStep(Step step) {
    duration = std::max(duration, step.start + step.seconds);
    const auto place = std::ranges::upper_bound(steps, step.start, {}, &Step::start);
    steps.insert(place, std::move(step));
}

Tween Tween::Eased(Ease ease) const {
    Tween plan = *this;
    for (Step& step : plan.steps) {
        step.ease = ease;
    }
    return plan;
}

Tween Tween::Delayed(float seconds) const {
    Tween plan = *this;
    for (Step& step : plan.steps) {
        step.start += seconds;
    }
    plan.duration += seconds;
    // Shifted as well, so that a later Join still starts with the change it belongs to.
    plan.lastAppendTime += seconds;
    return plan;
}

Tween Tween::Append(const Tween& next) const {
    // Appending 1 s to a plan of 0.5 s starts it at 0.5 and makes the whole 1.5 s long; a Join
    // after that starts at 0.5 too.
    Tween plan = Insert(duration, next);
    plan.lastAppendTime = duration;
    return plan;
}

Tween Tween::Insert(float atSeconds, const Tween& other) const {
    Tween plan = *this;
    for (Step step : other.steps) {
        step.start += atSeconds;
        plan.AddStep(std::move(step));
    }
    // An interval at the end of `other` has no step, so AddStep alone would lose its length.
    plan.duration = std::max(plan.duration, atSeconds + other.duration);
    return plan;
}

Tween Tween::AppendInterval(float seconds) const {
    Tween plan = *this;
    plan.lastAppendTime = duration;
    plan.duration += seconds;
    return plan;
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    Tween plan = InsertCallback(duration, std::move(callback));
    plan.lastAppendTime = duration;
    return plan;
}

Tween Tween::InsertCallback(float atSeconds, std::function<void()> callback) const {
    Tween plan = *this;
    plan.AddStep({.start = atSeconds, .callback = std::move(callback)});
    return plan;
}

Tween Tween::Loop(LoopType type) const {
    Tween plan = *this;
    plan.loop = type;
    return plan;
}

Tween Tween::Id(TweenId newId) const {
    Tween plan = *this;
    plan.id = std::move(newId);
    return plan;
}

Tween Tween::Unscaled() const {
    Tween plan = *this;
    plan.unscaled = true;
    return plan;
}

void Tween::Play() const {
    // The player takes one duration off its time per round until less than a round is left; with a
    // duration of 0 it would never finish.
    Require(!loop || duration > 0, "a tween that takes no time cannot loop");
    Engine::Current().GetTweenPlayer().Add(*this);
}

/*
 * Keeps delayed calls and end-of-frame continuations until they are due. Each wait is stamped with
 * the frame it began in, so RunDue leaves it alone until BeginFrame has moved the counter on.
 * Cancel empties a wait in place, and the next RunDue erases it.
 */
#include "engine/motion/scheduler.h"

#include <algorithm>
#include <utility>

void Scheduler::After(float seconds, Continuation continuation, std::string name) {
    waits.push_back({std::move(continuation), seconds, frame, std::move(name)});
}

void Scheduler::AtEndOfFrame(Continuation continuation) {
    endOfFrame.push_back(std::move(continuation));
}

void Scheduler::Cancel(const Tracked& owner, std::string_view name) {
    for (Wait& wait : waits) {
        if (wait.continuation.owner.Get() == &owner && wait.name == name) wait.continuation = {};
    }
}

void Scheduler::RunDue(double gameSeconds) {
    // By index: what runs may add waits, all of which lie behind the older ones.
    for (std::size_t index = 0; index < waits.size() && waits[index].beganInFrame < frame; ++index) {
        Wait& wait = waits[index];
        wait.secondsLeft -= gameSeconds;
        // Taken out before it runs: what runs may add a wait and so move the vector, after which
        // `wait` must not be touched.
        if (wait.secondsLeft <= TIME_SLACK) std::exchange(wait.continuation, {}).Run();
    }
    std::erase_if(waits, [](const Wait& wait) { return !wait.continuation.owner; });
}

void Scheduler::RunEndOfFrame() {
    // The list is swapped out first, so anything added meanwhile stays for the next call.
    for (const Continuation& continuation : std::exchange(endOfFrame, {})) {
        continuation.Run();
    }
}

void Scheduler::Clear() {
    waits.clear();
    endOfFrame.clear();
}

bool Scheduler::IsAnythingDueWithin(double gameSeconds) const {
    const auto isDue = [&](const Wait& wait) { return wait.secondsLeft <= gameSeconds + TIME_SLACK; };
    return !endOfFrame.empty() || std::ranges::any_of(waits, isDue);
}

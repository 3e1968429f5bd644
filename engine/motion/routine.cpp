/*
 * Turns a suspended coroutine into a Continuation that resumes it once or frees it when dropped.
 * The scheduler or an awaited routine's progress holds that continuation in the meantime.
 */
#include "engine/motion/routine.h"

#include <utility>

#include "engine/engine.h"

namespace {

/// Owns a suspended routine until it is resumed.
class ParkedFrame {
public:
    explicit ParkedFrame(Routine::Frame frame) : frame(frame) {}
    ParkedFrame(const ParkedFrame&) = delete;
    ParkedFrame& operator=(const ParkedFrame&) = delete;
    ~ParkedFrame() {
        if (frame) frame.destroy();
    }

    // Gives up the frame before resuming it, because a routine that finishes frees its own frame,
    // and the destructor must not free it again.
    void Resume() { std::exchange(frame, nullptr).resume(); }

private:
    Routine::Frame frame;
};

}  // namespace

Routine::promise_type::~promise_type() {
    // This also runs after a normal end, when the stage is already DONE and must stay so.
    if (progress->stage == Stage::RUNNING) progress->stage = Stage::CANCELLED;
    progress->waiter = {};
}

void Routine::promise_type::return_void() {
    progress->stage = Stage::DONE;
    std::exchange(progress->waiter, {}).Run();
}

void Routine::promise_type::unhandled_exception() {
    Fail("an exception left a routine");
}

Continuation Routine::promise_type::Park() {
    // Shared, because std::function needs a callable that can be copied.
    return {owner,
            [parked = std::make_shared<ParkedFrame>(Frame::from_promise(*this))] { parked->Resume(); }};
}

void Routine::await_suspend(Frame waiter) const {
    // Dropping this frees the waiter, which nothing would ever resume.
    Continuation parked = waiter.promise().Park();
    if (progress->stage == Stage::RUNNING) progress->waiter = std::move(parked);
}

void Seconds::await_suspend(Routine::Frame frame) const {
    Engine::Current().GetScheduler().After(seconds, frame.promise().Park());
}

void EndOfFrame::await_suspend(Routine::Frame frame) const {
    Engine::Current().GetScheduler().AtEndOfFrame(frame.promise().Park());
}

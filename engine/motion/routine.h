#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "engine/core/handle.h"

/// Work put off until later on behalf of an owner. It is dropped, unrun, if the owner dies first.
struct Continuation {
    Handle<const Tracked> owner;
    std::function<void()> resume;

    void Run() const {
        if (owner) resume();
    }
};

/// A coroutine owned by a node: a member function of the node, or a function whose first parameter
/// is the node. Calling it starts it, and it runs at once up to its first wait. It is cancelled
/// with its owner. Another routine may `co_await` it, or just let it run.
///
/// Take the other parameters by value: a reference does not outlive the first wait.
class Routine {
    enum class Stage { RUNNING, DONE, CANCELLED };
    struct Progress {
        Stage stage = Stage::RUNNING;
        Continuation waiter;
    };

public:
    class promise_type {
    public:
        /// The owner's type is deduced: g++ 12 does not convert a member function's object to its base here.
        template <class Owner, class... Parameters>
        explicit promise_type(const Owner& owner, const Parameters&... /*parameters*/) : owner(owner) {}
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;
        /// A routine that waits for a cancelled one is cancelled too.
        ~promise_type();

        Routine get_return_object() { return Routine(progress); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void();
        [[noreturn]] void unhandled_exception();

        /// Takes over the suspended routine: the result resumes it once, or frees it when dropped.
        Continuation Park();

    private:
        Handle<const Tracked> owner;
        std::shared_ptr<Progress> progress = std::make_shared<Progress>();
    };
    using Frame = std::coroutine_handle<promise_type>;

    bool await_ready() const { return progress->stage == Stage::DONE; }
    void await_suspend(Frame waiter) const;
    void await_resume() const {}

private:
    explicit Routine(std::shared_ptr<Progress> progress) : progress(std::move(progress)) {}

    std::shared_ptr<Progress> progress;
};

/// `co_await Seconds(0.5F)` waits on game time. Even a wait of 0 ends no sooner than the next frame.
class [[nodiscard]] Seconds : public std::suspend_always {
public:
    explicit Seconds(float seconds) : seconds(seconds) {}
    void await_suspend(Routine::Frame frame) const;

private:
    float seconds;
};

inline Seconds NextFrame() {
    return Seconds(0);
}

/// `co_await EndOfFrame()` goes on after this frame's tweens and deferred destructions, before the
/// store commit. Asked for at the end of a frame, it ends with the next one.
class [[nodiscard]] EndOfFrame : public std::suspend_always {
public:
    void await_suspend(Routine::Frame frame) const;
};

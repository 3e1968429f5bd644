#pragma once

#include <memory>
#include <vector>

#include "engine/motion/tween.h"

/// Runs the tweens that are playing.
class TweenPlayer {
public:
    void Add(const Tween& plan);
    /// Moves every tween on, in the order of creation.
    void Advance(double gameSeconds, double realSeconds);
    bool IsIdle() const { return playing.empty(); }

    void Kill(const TweenId& id);
    void KillOwnedBy(const Node& owner);
    void KillAll();

private:
    struct StepState {
        Tween::Apply apply;
        bool finished = false;
    };
    struct Playing {
        Tween plan;
        std::vector<StepState> states;
        double time = 0;
        int round = 0;
        bool over = false;

        bool IsRunning() const { return !over && plan.owner; }
        void Advance(double seconds);
        void RunSteps();
        void BeginNextRound();
    };

    // Pointers, so that a callback may start tweens while its own is being walked.
    std::vector<std::unique_ptr<Playing>> playing;
};

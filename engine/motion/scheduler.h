#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/routine.h"

/// Sums of frame times miss their mark by a rounding error; without this slack a wait of a whole
/// number of frames would often take one more.
inline constexpr double TIME_SLACK = 1e-4;

/// Keeps the routines and delayed calls that are waiting.
class Scheduler {
public:
    void After(float seconds, Continuation continuation, std::string name = "");
    void AtEndOfFrame(Continuation continuation);
    void Cancel(const Tracked& owner, std::string_view name);

    void BeginFrame() { ++frame; }
    /// Counts the frame's time off every wait begun in an earlier frame, and runs what is due in
    /// the order in which it began to wait.
    void RunDue(double gameSeconds);
    void RunEndOfFrame();
    void Clear();
    bool IsAnythingDueWithin(double gameSeconds) const;

private:
    struct Wait {
        Continuation continuation;
        double secondsLeft;
        std::uint64_t beganInFrame;
        std::string name;
    };

    std::vector<Wait> waits;
    std::vector<Continuation> endOfFrame;
    std::uint64_t frame = 0;
};

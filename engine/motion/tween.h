#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/motion/ease.h"
#include "engine/scene/node.h"

/// A tag by which running tweens are killed: a number, a text or a node.
class TweenId {
public:
    TweenId(int number) : value(number) {}
    TweenId(const char* text) : value(text) {}
    TweenId(const Node& node) : value(node.InstanceId()) {}

    bool operator==(const TweenId&) const = default;

private:
    std::variant<int, std::string, std::uint64_t> value;
};

/// How a tween repeats for ever.
enum class LoopType {
    /// Every value goes back to where it began.
    RESTART,
    /// Every round adds its change to the last.
    INCREMENTAL,
};

/// A plan of changes over time. It is a plain value: each operation returns a new plan, and
/// nothing moves until `Play`.
///
///     Tweens::Scale(label, 1, 0.5F).Eased(Ease::OUT_BACK)
///         .AppendInterval(0.5F)
///         .Append(Tweens::Fade(label, 0, 0.5F))
///         .Id(label)
///         .Play();
///
/// A change takes its start value when its turn comes. The plan dies with its owner, which is the
/// target of its first change or the node given to `Tweens::Sequence`; a change whose own target
/// has died is skipped. Of a plan that is added to another, only its changes and callbacks count.
class [[nodiscard]] Tween {
public:
    /// Sets the value for a progress: 0 at the start and 1 at the end, and beyond when it overshoots.
    using Apply = std::function<void(float progress)>;
    /// Reads the start value.
    using Begin = std::function<Apply()>;

    /// A plan with nothing in it yet.
    explicit Tween(Node& owner) : owner(owner) {}
    /// A plan of one change, which eases out-quad.
    Tween(Node& target, float seconds, Begin begin);

    /// Gives every change so far this ease.
    Tween Eased(Ease ease) const;
    /// Puts everything so far off by `seconds`.
    Tween Delayed(float seconds) const;

    /// Adds `next` after everything so far.
    Tween Append(const Tween& next) const;
    /// Adds `other` to start together with what was appended last.
    Tween Join(const Tween& other) const { return Insert(lastAppendTime, other); }
    Tween Insert(float atSeconds, const Tween& other) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;
    Tween InsertCallback(float atSeconds, std::function<void()> callback) const;

    Tween Loop(LoopType type = LoopType::RESTART) const;
    Tween Id(TweenId newId) const;
    /// Runs on real time, whatever the time scale.
    Tween Unscaled() const;

    float Duration() const { return duration; }

    /// Starts the plan. It first moves in this frame's tween step, or in the next frame's if that
    /// has begun.
    void Play() const;

private:
    friend class TweenPlayer;

    /// A change, or with `callback` set a call.
    struct Step {
        float start = 0;
        float seconds = 0;
        Ease ease = Ease::OUT_QUAD;
        Handle<Node> target{};
        Begin begin{};
        std::function<void()> callback{};
    };

    void AddStep(Step step);

    Handle<Node> owner;
    std::vector<Step> steps;  // by start time; equal times in the order added
    float duration = 0;
    float lastAppendTime = 0;
    std::optional<LoopType> loop;
    std::optional<TweenId> id;
    bool unscaled = false;
};

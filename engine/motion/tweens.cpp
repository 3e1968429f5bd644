/*
 * Makes the ready-made tweens. Most go through Change, which runs from the present value to a
 * given one, or Wobble, which swings about the present value; MoveBy and RotateBy bring their own
 * closures. In each case the outer closure runs when the change's turn comes, and the closure it
 * returns writes the value for a progress. The shake's random directions are drawn when the plan
 * is made, so playing the same plan again repeats them.
 */
#include "engine/motion/tweens.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/host/random.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace {

/// A change of the value that `get` reads and `set` writes. The player checks that the target
/// lives before every call, so the closures may hold a plain reference.
template <class Target, class Value, class Getter, class Setter>
Tween Change(Target& target, Value to, float seconds, Getter get, Setter set) {
    // `from` is read when the player first reaches the step, not when the plan is built, so a
    // change sees what the changes before it have left.
    return Tween(target, seconds, [&target, to, get, set]() -> Tween::Apply {
        return [&target, to, set, from = std::invoke(get, target)](float progress) {
            std::invoke(set, target, Lerp(from, to, progress));
        };
    });
}

/// A change that visits offsets from the start value at even times, and ends on the start value.
template <class Value, class Getter, class Setter>
Tween Wobble(Node& node, std::vector<Value> offsets, float seconds, Getter get, Setter set) {
    // With a zero offset at both ends, n offsets make n + 1 legs, and there are at least two
    // entries, which the index arithmetic below needs.
    offsets.insert(offsets.begin(), Value{});
    offsets.emplace_back();
    const auto begin = [&node, offsets, get, set]() -> Tween::Apply {
        return [&node, offsets, set, rest = std::invoke(get, node)](float progress) {
            // Four offsets make six entries and five legs, so a progress of 0.5 gives 2.5: halfway
            // in time through leg 2. The clamp keeps the index in range when the progress goes
            // past 1.
            const float legs = std::clamp(progress, 0.0F, 1.0F) * static_cast<float>(offsets.size() - 1);
            // At progress 1 the plain index would be 5, with no entry after it; the limit keeps it
            // at leg 4, whose t is then 1.
            const std::size_t leg = std::min(static_cast<std::size_t>(legs), offsets.size() - 2);
            const float t = ApplyEase(Ease::OUT_QUAD, legs - static_cast<float>(leg));
            std::invoke(set, node, rest + Lerp(offsets[leg], offsets[leg + 1], t));
        };
    };
    // Each leg has its own easing, so the whole must run evenly; the default out-quad would crowd
    // the legs into the beginning.
    return Tween(node, seconds, begin).Eased(Ease::LINEAR);
}

/// The strength of each swing of a wobble, from 1 down towards 0.
std::vector<float> FadingSwings(float seconds, int vibrato) {
    // With 0.5 seconds and a vibrato of 10 there are 5 legs, and the swings are 1, 0.8, 0.6 and
    // 0.4. The last leg is left for the way back to rest, and the minimum of 2 ensures at least
    // one swing.
    const int legs = std::max(2, static_cast<int>(seconds * static_cast<float>(vibrato)));
    std::vector<float> swings;
    for (int left = legs; left > 1; --left) {
        swings.push_back(static_cast<float>(left) / static_cast<float>(legs));
    }
    return swings;
}

}  // namespace

namespace Tweens {

Tween Sequence(Node& owner) {
    return Tween(owner);
}

Tween Move(Node& node, Vec2 to, float seconds) {
    return Change(node, to, seconds, &Node::Position, &Node::SetPosition);
}

Tween MoveX(Node& node, float to, float seconds) {
    const auto get = [](const Node& target) { return target.Position().x; };
    // Reads y anew at each call, so something else may move the node vertically at the same time.
    const auto set = [](Node& target, float x) { target.SetPosition({x, target.Position().y}); };
    return Change(node, to, seconds, get, set);
}

Tween MoveAnchored(Node& node, Vec2 to, float seconds) {
    return Change(node, to, seconds, &Node::AnchoredPosition, &Node::SetAnchoredPosition);
}

Tween MoveWorld(Node& node, Vec2 to, float seconds) {
    return Change(node, to, seconds, &Node::WorldPosition, &Node::SetWorldPosition);
}

Tween MoveBy(Node& node, Vec2 offset, float seconds) {
    const auto begin = [&node, offset]() -> Tween::Apply {
        return [&node, offset, applied = 0.0F](float progress) mutable {
            // Adds just the part gained since the last call: from progress 0.2 to 0.5 it adds 0.3
            // of the offset. A restarting loop passes 0, which takes back what was added.
            node.SetPosition(node.Position() + offset * (progress - applied));
            applied = progress;
        };
    };
    return {node, seconds, begin};
}

Tween Scale(Node& node, Vec2 to, float seconds) {
    // SetScale is overloaded, so its address alone would not tell the template which one is meant.
    return Change(node, to, seconds, &Node::Scale, [](Node& target, Vec2 scale) { target.SetScale(scale); });
}

Tween Scale(Node& node, float to, float seconds) {
    return Scale(node, Vec2{to, to}, seconds);
}

Tween Rotate(Node& node, float toDegrees, float seconds) {
    return Change(node, toDegrees, seconds, &Node::Rotation, &Node::SetRotation);
}

Tween RotateBy(Node& node, float degrees, float seconds) {
    const auto begin = [&node, degrees]() -> Tween::Apply {
        // Unlike MoveBy, this sets the angle from a fixed start, so it overwrites what else turns
        // the node meanwhile.
        return [&node, degrees, from = node.Rotation()](float progress) {
            node.SetRotation(from + degrees * progress);
        };
    };
    return {node, seconds, begin};
}

Tween Resize(Node& node, Vec2 to, float seconds) {
    return Change(node, to, seconds, &Node::Size, &Node::SetSize);
}

Tween Fade(Node& node, float to, float seconds) {
    return Change(node, to, seconds, &Node::Opacity, &Node::SetOpacity);
}

Tween Tint(Graphic& graphic, Rgba to, float seconds) {
    return Change(graphic, to, seconds, &Graphic::Color, &Graphic::SetColor);
}

Tween FadeColor(Graphic& graphic, float toAlpha, float seconds) {
    const auto get = [](const Graphic& target) { return target.Color().a; };
    return Change(graphic, toAlpha, seconds, get, &Graphic::SetAlpha);
}

Tween Fill(Image& image, float to, float seconds) {
    return Change(image, to, seconds, &Image::Fill, &Image::SetFill);
}

Tween Scroll(ScrollView& view, float to, float seconds) {
    return Change(view, to, seconds, &ScrollView::VerticalPosition, &ScrollView::SetVerticalPosition);
}

Tween ShakePosition(Node& node, float seconds, float strength, int vibrato, float randomnessDegrees) {
    std::vector<Vec2> offsets;
    float degrees = EffectRandom().Real(0, 360);
    for (const float swing : FadingSwings(seconds, vibrato)) {
        offsets.push_back(Vec2::FromDegrees(degrees) * (strength * swing));
        // Turns about and strays a little: with a randomness of 90, the next jolt lies 90 to 270
        // degrees round from this one.
        degrees += 180 + EffectRandom().Real(-randomnessDegrees, randomnessDegrees);
    }
    return Wobble(node, std::move(offsets), seconds, &Node::Position, &Node::SetPosition);
}

Tween PunchRotation(Node& node, float degrees, float seconds, int vibrato, float elasticity) {
    std::vector<float> offsets;
    for (const float swing : FadingSwings(seconds, vibrato)) {
        const bool outward = offsets.size() % 2 == 0;
        // With 10 degrees, an elasticity of 0.5 and swings of 1, 0.8, 0.6 and 0.4, the offsets are
        // 10, -4, 6 and -2. An elasticity of 0 makes each second offset the rest angle itself.
        offsets.push_back(degrees * swing * (outward ? 1 : -elasticity));
    }
    return Wobble(node, std::move(offsets), seconds, &Node::Rotation, &Node::SetRotation);
}

// The player marks the tween as over but keeps it until the end of its next Advance, so it may not
// report itself idle before then.
void Kill(const TweenId& id) {
    Engine::Current().GetTweenPlayer().Kill(id);
}

void KillOwnedBy(const Node& owner) {
    Engine::Current().GetTweenPlayer().KillOwnedBy(owner);
}

void KillAll() {
    Engine::Current().GetTweenPlayer().KillAll();
}

}  // namespace Tweens

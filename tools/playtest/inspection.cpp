/*
 * Looks into the node tree on behalf of a playtest: finds nodes by path, reads their text, writes
 * them as JSON and tells why a player could not tap one. The searches and the JSON pass over an
 * inactive child together with all that is below it. `WhyUnreachable` judges a node by the centre
 * of its rectangle alone: first whether the node is shown there, then whether something else would
 * take the touch.
 */
#include "tools/playtest/inspection.h"

#include <cmath>
#include <deque>

#include <fmt/core.h>

#include "engine/ui/label.h"

namespace {

// Tests the children of a node before queueing them, so a match near `from` wins over a deeper one
// in an earlier branch. `from` itself is not tested.
template <class Test>
Node* FirstActiveDescendant(Node& from, const Test& matches) {
    for (std::deque<Node*> parents{&from}; !parents.empty(); parents.pop_front()) {
        for (int index = 0; index < parents.front()->ChildCount(); ++index) {
            Node& child = parents.front()->ChildAt(index);
            if (!child.IsActive()) continue;
            if (matches(child)) return &child;
            parents.push_back(&child);
        }
    }
    return nullptr;
}

template <class Test>
bool SelfOrAncestor(const Node& node, const Test& matches) {
    return matches(node) || (node.Parent() && SelfOrAncestor(*node.Parent(), matches));
}

template <class T>
bool Is(const Node& node) {
    return dynamic_cast<const T*>(&node) != nullptr;
}

const char* WhyHidden(const Engine& engine, const Node& node) {
    const Vec2 centre = WorldCentre(node);
    const auto isClear = [](const Node& each) { return each.Opacity() <= 0; };
    // Each masking ancestor is asked in its own local space, because its rectangle is not given in
    // world units.
    const auto masksCentre = [&](const Node& each) {
        return &each != &node && each.IsMasking() && !each.LocalRect().Contains(each.WorldToLocal(centre));
    };
    // The first reason that holds is the one given. An ancestor scaled to nothing flattens this
    // node too, so it is caught before the mask test has to undo its scale.
    if (!node.IsActiveInTree()) return "inactive";
    if (node.WorldTransform().IsFlat()) return "scaled to nothing";
    if (SelfOrAncestor(node, isClear)) return "transparent";
    if (!Rect::Around({}, engine.ViewSize()).Contains(centre)) return "off the screen";
    if (SelfOrAncestor(node, masksCentre)) return "scrolled out of view";
    return nullptr;
}

/// A board's cells and pieces are reached through a plain touch area that lies over them, so that
/// covers nothing but buttons.
const Node* CoverOf(Engine& engine, const Node& node) {
    const TouchArea* hit = Input::HitTest(engine.Root(), WorldCentre(node));
    if (!hit || hit->IsInside(node) || node.IsInside(*hit)) return nullptr;
    // Any other touch area counts as a cover only if the wanted node is a button or part of one,
    // since the tap is then lost to that button.
    return Is<Button>(*hit) || Is<Blocker>(*hit) || SelfOrAncestor(node, Is<Button>) ? hit : nullptr;
}

std::string JsonText(std::string_view text) {
    std::string json = "\"";
    for (const char character : text) {
        if (character == '"' || character == '\\') {
            json += {'\\', character};
        } else if (character == '\n') {
            json += "\\n";
        } else if (static_cast<unsigned char>(character) < ' ') {
            json += fmt::format("\\u{:04x}", static_cast<int>(character));
        } else {
            json += character;
        }
    }
    return json + '"';
}

// JSON has no number for infinity or NaN.
std::string JsonCoordinate(float value) {
    return std::isfinite(value) ? FormatCoordinate(value) : "null";
}

}  // namespace

Node* FindActive(Node& from, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // So "", "a/" and "a//b" find nothing.
    if (name.empty()) return nullptr;
    // The search does not go back: if the first "a" has no "b" below it, "a/b" gives null even
    // when a second "a" has one.
    Node* found = FirstActiveDescendant(from, [name](const Node& node) { return node.Name() == name; });
    return found && slash != std::string_view::npos ? FindActive(*found, path.substr(slash + 1)) : found;
}

std::optional<std::string> ShownText(Node& node) {
    const Node* label = Is<Label>(node) ? &node : FirstActiveDescendant(node, Is<Label>);
    if (!label) return std::nullopt;
    return static_cast<const Label*>(label)->Text();
}

Vec2 WorldCentre(const Node& node) {
    return node.LocalToWorld(node.LocalRect().Centre());
}

std::optional<std::string> WhyUnreachable(Engine& engine, const Node& node) {
    if (engine.IsInBackground()) return "hidden: the app is in the background";
    if (const char* reason = WhyHidden(engine, node)) return fmt::format("hidden: {}", reason);
    if (const Node* cover = CoverOf(engine, node)) return "covered by " + cover->Name();
    // While the engine is paused, only what lies inside the overlay can be tapped.
    if (engine.IsPaused() && !node.IsInside(engine.Overlay())) return "covered by a screen of the platform's";
    return std::nullopt;
}

std::string TreeAsJson(const Node& node) {
    const Vec2 position = node.WorldPosition();
    std::string json = fmt::format(R"({{"name":{},"x":{},"y":{})", JsonText(node.Name()),
                                   JsonCoordinate(position.x), JsonCoordinate(position.y));
    if (const auto* label = dynamic_cast<const Label*>(&node))
        json += R"(,"text":)" + JsonText(label->Text());
    json += R"(,"children":[)";
    for (int index = 0; index < node.ChildCount(); ++index) {
        if (!node.ChildAt(index).IsActive()) continue;
        // The text ends in '[' only before the first child written, as a child ends in '}'. The
        // index would not tell, because inactive children are skipped.
        if (json.back() != '[') json += ',';
        json += TreeAsJson(node.ChildAt(index));
    }
    return json + "]}";
}

std::string FormatCoordinate(float value) {
    // Keeps three decimals, and works in double so that the float 0.1 prints as "0.1". A value of
    // -0.0004 rounds to -0, which the sum below makes 0.
    constexpr double STEPS_PER_UNIT = 1000;
    // Adding 0 turns -0 into 0.
    return fmt::format("{}", std::round(value * STEPS_PER_UNIT) / STEPS_PER_UNIT + 0.0);
}

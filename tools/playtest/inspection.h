#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"

/// The node at a path of names joined by '/', where each name is the first active descendant so
/// named, breadth first. Null without one.
Node* FindActive(Node& from, std::string_view path);

/// The text of a label, or of the first active label below another node.
std::optional<std::string> ShownText(Node& node);

/// The middle of the node's rectangle, in world units.
Vec2 WorldCentre(const Node& node);

/// Why a player could not tap the node's centre; nothing when one could.
std::optional<std::string> WhyUnreachable(Engine& engine, const Node& node);

/// The node and all that is active below it, as one line of JSON.
std::string TreeAsJson(const Node& node);

/// A coordinate without the noise of rounding: "12.5", "0".
std::string FormatCoordinate(float value);

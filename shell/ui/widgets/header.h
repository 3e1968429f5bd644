#pragma once

#include <string>

#include "engine/scene/node.h"

/// The row that hangs from the top of every scene: the coin counter at the left, icon buttons at the
/// right. Its places are anchored to the top of a parent as wide as the design or the screen.
namespace Header {

/// From the top of the screen to the middle of the row, and to its lower edge.
inline constexpr float ROW_CENTRE = 100;
inline constexpr float ROW_BOTTOM = 160;

/// A node of the design width that hangs from the top of a full-screen parent.
Node& AddSection(Node& parent, std::string name = "headerSection");
Placement CoinItemPlace();
/// Slot 0 is the rightmost.
Placement ButtonPlace(std::string name, int slot);

}  // namespace Header

#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/touch_area.h"

/// The few parts that the stand-in screens are made of. They play the system's screens, which know
/// nothing of the app's theme and widgets.
namespace StandInLook {

inline constexpr Rgba GROUND = Rgba::FromHex(0x171933);
inline constexpr Rgba PANEL = Rgba::FromHex(0x2B2F5E);
inline constexpr Rgba WELL = Rgba::FromHex(0x12142B);
inline constexpr Rgba QUIET = Rgba::FromHex(0x3A3F7A);
inline constexpr Rgba TOOL = Rgba::FromHex(0x4C7DF0);
inline constexpr Rgba GO = Rgba::FromHex(0x3DCB7F);
inline constexpr Rgba GOLD = Rgba::FromHex(0xFFC83D);
inline constexpr Rgba SECOND_TEXT = Rgba::FromHex(0xA9AEDC);

inline constexpr float TITLE_TEXT = 68;
inline constexpr float BODY_TEXT = 44;
inline constexpr float SMALL_TEXT = 32;

inline constexpr float CARD_WIDTH = 900;
inline constexpr float CONTENT_WIDTH = 780;
/// How much of a card's top its tag and title take.
inline constexpr float HEADER_HEIGHT = 250;

Image& AddRounded(Node& parent, const Placement& placement, Rgba color, float corner);
/// A card in the middle of `screen`, tagged as a placeholder.
Node& AddCard(Node& screen, const std::string& title, float height);
/// A row as wide as a card's content, whose top edge lies `depth` below the card's.
Placement Row(std::string name, float depth, float height);
Label& AddParagraph(Node& card, const Placement& placement, const std::string& text);
Button& AddTextButton(Node& card, const std::string& name, float depth, const std::string& text, Rgba color,
                      Button::Handler onClick);
/// "OnClickClose", in the card's top right corner.
Button& AddCloseButton(Node& card, Button::Handler onClick);

}  // namespace StandInLook

#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

/// The colours, type sizes and measures that make all screens one family.
namespace Theme {

inline constexpr Rgba GROUND_TOP = Rgba::FromHex(0x262A58);
inline constexpr Rgba GROUND_BOTTOM = Rgba::FromHex(0x171933);
inline constexpr Rgba PANEL = Rgba::FromHex(0x2B2F5E);
inline constexpr Rgba WELL = Rgba::FromHex(0x12142B);
/// An empty cell of a board.
inline constexpr Rgba CELL = Rgba::FromHex(0x2F3468);
inline constexpr Rgba QUIET = Rgba::FromHex(0x3A3F7A);
inline constexpr Rgba TOOL = Rgba::FromHex(0x4C7DF0);
inline constexpr Rgba GO = Rgba::FromHex(0x3DCB7F);
inline constexpr Rgba ALERT = Rgba::FromHex(0xFF5470);
inline constexpr Rgba COIN = Rgba::FromHex(0xFFC83D);
/// The ribbon of a dialog that gives something.
inline constexpr Rgba PRIZE = Rgba::FromHex(0xF29A2E);
inline constexpr Rgba SECOND_TEXT = Rgba::FromHex(0xA9AEDC);
inline constexpr Rgba TEXT_SHADOW = Rgba::FromHex(0x0A0B1C, 0.45F);
/// What a dialog lays over the scene.
inline constexpr Rgba DIM = Rgba::FromHex(0x080918, 0.8F);

inline constexpr float TEXT_HUGE = 150;
inline constexpr float TEXT_SCORE = 100;
inline constexpr float TEXT_TITLE = 68;
inline constexpr float TEXT_LARGE = 54;
inline constexpr float TEXT_BODY = 44;
inline constexpr float TEXT_SMALL = 34;

/// The lowest strip of the screen belongs to the banner advert.
inline constexpr float BANNER_HEIGHT = 130;
inline constexpr float SCREEN_MARGIN = 48;
inline constexpr Vec2 ICON_BUTTON{116, 116};
/// Narrow enough for a shine to begin and end outside it.
inline constexpr Vec2 WIDE_BUTTON{600, 136};
inline constexpr Vec2 QUIET_BUTTON{600, 112};
inline constexpr float CORNER = 32;

}  // namespace Theme

/// The shared pictures, by their file names under resources/Images.
namespace Sprites {

/// A circle, which nine-slices into every rounded panel.
inline constexpr const char* ROUND = "Images/ui/round";
inline constexpr const char* ROUND_OUTLINE = "Images/ui/round_outline";
inline constexpr const char* COIN = "Images/art/coin";

/// White, to be tinted.
inline std::string Icon(const std::string& name) {
    return "Images/icons/" + name;
}
/// In its own colours.
inline std::string Art(const std::string& name) {
    return "Images/art/" + name;
}
/// White with soft alpha, to be tinted.
inline std::string Fx(const std::string& name) {
    return "Images/fx/" + name;
}

}  // namespace Sprites

#pragma once

/// The screen's shape and its size in design units, both fixed for a launch.
namespace LayoutUtils {

inline constexpr float DESIGN_WIDTH = 1080;
inline constexpr float DESIGN_HEIGHT = 1920;

/// True on a tall screen, which keeps the design width; any other keeps the design height.
bool IsFixWidth();
float RealWidth();
float RealHeight();

/// Sets the scene's canvas to keep the side that `IsFixWidth` chooses. A scene calls this before it
/// lays itself out.
void FitCanvas();

}  // namespace LayoutUtils

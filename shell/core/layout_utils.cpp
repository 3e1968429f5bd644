#include "shell/core/layout_utils.h"

#include "engine/engine.h"

namespace {

/// Height over width; just below 16:9, so that screens a few pixels short of it count too.
constexpr float TALL_RATIO = 1.7666667F;

Vec2 ScreenPixels() {
    return Engine::Current().Host().screenPixels;
}

ScreenMatch Match() {
    return LayoutUtils::IsFixWidth() ? ScreenMatch::WIDTH : ScreenMatch::HEIGHT;
}

}  // namespace

namespace LayoutUtils {

bool IsFixWidth() {
    const Vec2 screen = ScreenPixels();
    return screen.y / screen.x >= TALL_RATIO;
}

float RealWidth() {
    return Canvas::SizeFor(ScreenPixels(), Match()).x;
}

float RealHeight() {
    return Canvas::SizeFor(ScreenPixels(), Match()).y;
}

void FitCanvas() {
    Engine::Current().SceneCanvas().SetMatch(Match());
}

}  // namespace LayoutUtils

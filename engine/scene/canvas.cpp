/*
 * Sizes the canvas in design units to the screen's shape and makes that the engine's view size.
 */
#include "engine/scene/canvas.h"

#include "engine/engine.h"

// For a screen of 1080 by 2400, WIDTH gives 1080 by 2400 and HEIGHT gives 864 by 1920.
Vec2 Canvas::SizeFor(Vec2 screenPixels, ScreenMatch match) {
    if (match == ScreenMatch::WIDTH) return {DESIGN_SIZE.x, DESIGN_SIZE.x / screenPixels.x * screenPixels.y};
    return {DESIGN_SIZE.y / screenPixels.y * screenPixels.x, DESIGN_SIZE.y};
}

void Canvas::SetMatch(ScreenMatch match) {
    Engine& engine = Engine::Current();
    SetSize(SizeFor(engine.Host().screenPixels, match));
    engine.SetViewSize(Size());
}

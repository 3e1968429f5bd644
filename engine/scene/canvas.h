#pragma once

#include "engine/scene/node.h"

/// Which side of the design size the canvas keeps, whatever the screen's shape.
enum class ScreenMatch { WIDTH = 0, HEIGHT = 1 };

/// The node "Canvas", under which a scene is built. It fills the screen, in design units.
class Canvas : public Node {
public:
    static constexpr Vec2 DESIGN_SIZE{1080, 1920};

    Canvas() : Node(FullScreen("Canvas")) {}

    static Vec2 SizeFor(Vec2 screenPixels, ScreenMatch match);
    /// Decides the screen's size in design units. A scene does this before it lays itself out.
    void SetMatch(ScreenMatch match);
};

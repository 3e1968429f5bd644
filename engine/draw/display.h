#pragma once

#include "engine/draw/atlas.h"
#include "engine/draw/backend.h"

class Engine;

/// Turns the engine's tree into a draw list, for the host to put on its screen. It may outlive an
/// engine and serve the next.
class Display {
public:
    /// All three must outlive the display.
    Display(const Resources& resources, Rasterizer& rasterizer, TexturePages& pages)
        : atlas(resources, rasterizer, pages) {}

    /// Brings `List` up to date for a picture of `pixels`, which has the shape of the logical screen.
    /// False when the list is as it was, so that there is nothing to draw.
    bool Update(Engine& engine, Vec2 pixels);
    const DrawList& List() const { return list; }

    /// Brings the first picture sooner, if it is a simple one: the atlas gets its usual page only with
    /// the second.
    void StartSmall() { nextPage = Atlas::Page::SMALL; }
    /// For when the host has lost its textures.
    void Invalidate() { pictureSize = {}; }

private:
    void Paint(Engine& engine);

    Atlas atlas;
    DrawList list;
    DrawList previous;
    Vec2 pictureSize;
    int pagesNeeded = 1;
    Atlas::Page page = Atlas::Page::USUAL;
    Atlas::Page nextPage = Atlas::Page::USUAL;
};

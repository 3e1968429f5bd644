/*
 * Repaints the tree into a draw list on request or for a new size or density, and keeps the last
 * list to tell whether anything differs.
 */
#include "engine/draw/display.h"

#include <utility>

#include "engine/draw/painter.h"
#include "engine/engine.h"

bool Display::Update(Engine& engine, Vec2 pixels) {
    const float density = pixels.y / engine.ViewSize().y;
    const bool isNewPicture = pixels != pictureSize || density != atlas.Density();
    if (!engine.Tree().TakeRedrawRequest() && !isNewPicture) return false;

    if (isNewPicture || page != nextPage) {
        pictureSize = pixels;
        pagesNeeded = 1;
        page = std::exchange(nextPage, Atlas::Page::USUAL);
        atlas.Reset(density, page);
    }
    std::swap(list, previous);
    Paint(engine);
    // After the repaint below, `pagesNeeded` is what one screen takes alone: at 2, two pages are
    // fine and a third brings the next reset.
    if (atlas.PageCount() <= pagesNeeded) return isNewPicture || list != previous;

    // Every change of page costs a draw call, so drop what earlier screens have left in the atlas.
    page = Atlas::Page::USUAL;
    atlas.Reset(density, page);
    Paint(engine);
    pagesNeeded = atlas.PageCount();
    return true;
}

void Display::Paint(Engine& engine) {
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    Painter(atlas, list, pictureSize).PaintTree(engine.Root());
}

#pragma once

#include <vector>

#include "engine/draw/backend.h"
#include "platform/desktop/sdl.h"

/// Holds the atlas pages as textures, and draws lists into a window.
class Renderer final : public TexturePages {
public:
    /// `window` must outlive the renderer. `flags` are SDL's.
    explicit Renderer(SDL_Window& window, Uint32 flags = 0);

    void ResetPages(int pageSize) override;
    void Upload(int page, int x, int y, const Bitmap& bitmap) override;
    /// For when the device has lost them.
    void DropTextures() { pages.clear(); }

    /// Draws the list inside `area`, and bars around it.
    void Draw(const DrawList& list, const SDL_Rect& area);

    SDL_Renderer* Sdl() const { return renderer.get(); }
    SDL_Texture* Page(int page) const { return pages.at(static_cast<std::size_t>(page)).get(); }

private:
    SdlPointer<SDL_Renderer> renderer;
    std::vector<SdlPointer<SDL_Texture>> pages;
    int pageSide = 0;
};

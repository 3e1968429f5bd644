#include "platform/desktop/renderer.h"

#include <utility>

namespace {

constexpr SDL_Color BAR_COLOR{8, 9, 20, 255};

static_assert(sizeof(Pixel) == sizeof(SDL_Color), "vertex colours are handed over as they are");

}  // namespace

Renderer::Renderer(SDL_Window& window, Uint32 flags)
    : renderer(Own(SDL_CreateRenderer(&window, -1, flags), "cannot draw in the window")) {}

void Renderer::ResetPages(int pageSize) {
    // Making a texture takes longer than filling it again, so the first is kept if its size is right.
    const bool keepsFirst = std::exchange(pageSide, pageSize) == pageSize && !pages.empty();
    pages.resize(keepsFirst ? 1 : 0);
}

void Renderer::Upload(int page, int x, int y, const Bitmap& bitmap) {
    if (std::cmp_equal(page, pages.size())) {
        pages.push_back(Own(
            SDL_CreateTexture(Sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pageSide, pageSide),
            "cannot make a texture"));
        SDL_SetTextureBlendMode(Page(page), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(Page(page), SDL_ScaleModeLinear);
    }
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(Page(page), &area, bitmap.pixels.data(), Pitch(bitmap));
}

void Renderer::Draw(const DrawList& list, const SDL_Rect& area) {
    // Making a texture turns OpenGL's texturing off, and SDL, without its shaders, does not notice.
    // This turns it on again; other renderers refuse it.
    if (!pages.empty()) SDL_GL_BindTexture(Page(0), nullptr, nullptr);
    SDL_SetRenderDrawColor(Sdl(), BAR_COLOR.r, BAR_COLOR.g, BAR_COLOR.b, BAR_COLOR.a);
    SDL_RenderClear(Sdl());
    SDL_RenderSetViewport(Sdl(), &area);
    for (const DrawList::Batch& batch : list.batches) {
        if (batch.indexCount == 0) continue;
        const Vertex& first = list.vertices.front();
        SDL_RenderGeometryRaw(Sdl(), Page(batch.page), &first.position.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x,
                              sizeof(Vertex), static_cast<int>(list.vertices.size()),
                              list.indices.data() + batch.firstIndex, batch.indexCount, sizeof(int));
    }
}

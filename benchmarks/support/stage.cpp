/*
 * Paints an engine's frames into a hidden window and counts the work behind them. The stage passes
 * itself to its display, and so receives the requests for sprites, glyphs and atlas pages, which
 * it counts and forwards.
 */
#include "benchmarks/support/stage.h"

Stage::Stage()
    : window(MakeWindow("", PIXELS.x, PIXELS.y, SDL_WINDOW_HIDDEN)),
      renderer(*window),
      display(resources, *this, *this) {}

bool Stage::Paint(Engine& engine) {
    return display.Update(engine, {PIXELS.x, PIXELS.y});
}

void Stage::DrawWithBareSdl() {
    // The renderer adds nothing to SDL's calls: one clear, and one call of geometry for each batch.
    renderer.Draw(List(), {0, 0, PIXELS.x, PIXELS.y});
    const SDL_Rect corner{0, 0, 1, 1};
    Pixel pixel;
    // Reading a pixel back forces the queued drawing to be carried out, so that its cost falls
    // within the measured time.
    SDL_RenderReadPixels(renderer.Sdl(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

std::optional<Bitmap> Stage::RasterizeSvg(const std::string& document, int width, int height) {
    ++rasterisations;
    return rasterizer.RasterizeSvg(document, width, height);
}

GlyphBitmap Stage::RasterizeGlyph(char32_t character, int pixelSize, bool bold) {
    ++rasterisations;
    return rasterizer.RasterizeGlyph(character, pixelSize, bold);
}

void Stage::ResetPages(int pageSize) {
    ++atlasFillings;
    renderer.ResetPages(pageSize);
}

#pragma once

#include "engine/draw/display.h"
#include "engine/host/resources.h"
#include "platform/desktop/renderer.h"
#include "platform/desktop/sdl.h"
#include "platform/desktop/sdl_rasterizer.h"

/// The app's own way from a tree to a draw list, off screen and with counters, beside a bare way of
/// drawing that list.
class Stage final : private Rasterizer, private TexturePages {
public:
    /// The window that a full-HD desktop gets.
    static constexpr SDL_Point PIXELS{547, 972};

    Stage();

    /// Brings the draw list up to date. False when there would be nothing to draw.
    bool Paint(Engine& engine);
    /// Hands the list, ready made, to SDL, and waits until it has been drawn.
    void DrawWithBareSdl();

    const DrawList& List() const { return display.List(); }
    int DrawCalls() const { return static_cast<int>(List().batches.size()); }
    /// Sprites and glyphs, since the stage was made.
    int Rasterisations() const { return rasterisations; }
    /// How often the atlas was begun anew, its first filling included.
    int AtlasFillings() const { return atlasFillings; }

private:
    float Advance(char32_t character) override { return rasterizer.Advance(character); }
    float Kerning(char32_t left, char32_t right) override { return rasterizer.Kerning(left, right); }
    std::optional<Bitmap> RasterizeSvg(const std::string& document, int width, int height) override;
    GlyphBitmap RasterizeGlyph(char32_t character, int pixelSize, bool bold) override;
    void ResetPages(int pageSize) override;
    void Upload(int page, int x, int y, const Bitmap& bitmap) override {
        renderer.Upload(page, x, y, bitmap);
    }

    Resources resources = Resources::BesideProgram();
    SdlRasterizer rasterizer{resources};
    SdlVideo video{SdlVideo::Output::OFFSCREEN};
    SdlPointer<SDL_Window> window;
    Renderer renderer;
    Display display;
    int rasterisations = 0;
    int atlasFillings = 0;
};

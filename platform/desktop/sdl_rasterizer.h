#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include <SDL_ttf.h>

#include "engine/draw/backend.h"

class Resources;

/// Draws SVG art and the packaged font. It needs no display.
class SdlRasterizer final : public Rasterizer {
public:
    /// Throws a `DesktopError` when the font is missing or damaged.
    explicit SdlRasterizer(const Resources& resources);

    float Advance(char32_t character) override;
    float Kerning(char32_t left, char32_t right) override;
    std::optional<Bitmap> RasterizeSvg(const std::string& document, int width, int height) override;
    GlyphBitmap RasterizeGlyph(char32_t character, int pixelSize, bool bold) override;

private:
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };
    using Font = std::unique_ptr<TTF_Font, FontCloser>;

    static Font OpenFont(const Resources& resources);
    /// Measured between two spaces, so that ink beyond the pen does not count.
    int SpacedWidth(std::initializer_list<char32_t> characters);

    Font measuringFont;
    Font drawingFont;
    int drawingSize = 0;
    std::map<char32_t, float> advances;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
};

#include "platform/desktop/sdl_rasterizer.h"

#include <algorithm>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/host/resources.h"
#include "platform/desktop/sdl.h"

namespace {

constexpr const char* FONT_PATH = "Fonts/Quicksand-Bold.ttf";
/// So large that measures in whole pixels are exact enough for every size.
constexpr int REFERENCE_SIZE = 1000;
/// The font has one weight, so bold strokes are widened by a pixel for each so many of the size.
constexpr int SIZE_PER_BOLD_PIXEL = 28;
constexpr Pixel NO_INK{255, 255, 255, 0};

SdlPointer<SDL_Surface> LoadSvg(const std::string& document) {
    SDL_RWops* stream = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    if (!stream) return nullptr;
    SdlPointer<SDL_Surface> surface(IMG_LoadSVG_RW(stream));
    SDL_RWclose(stream);
    return surface;
}

/// The loader's own scaling keeps the shape, and so leaves part of a pixel bare along one edge.
/// A new size on the root element, where the last of two attributes counts, fills the whole bitmap.
std::optional<std::string> Stretched(std::string document, int width, int height) {
    const std::size_t rootStart = document.find("<svg");
    const std::size_t rootEnd = document.find('>', rootStart);
    if (rootEnd == std::string::npos) return std::nullopt;

    std::string attributes =
        fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", width, height);
    if (document.find("viewBox", rootStart) > rootEnd) {
        const auto natural = LoadSvg(document);
        if (!natural) return std::nullopt;
        attributes += fmt::format(R"( viewBox="0 0 {} {}")", natural->w, natural->h);
    }
    return document.insert(rootEnd, attributes);
}

SDL_Rect InkBounds(const Bitmap& bitmap) {
    SDL_Point low{bitmap.width, bitmap.height};
    SDL_Point high{-1, -1};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.At(x, y).a == 0) continue;
            low = {std::min(low.x, x), std::min(low.y, y)};
            high = {std::max(high.x, x), std::max(high.y, y)};
        }
    }
    return {low.x, low.y, high.x - low.x + 1, high.y - low.y + 1};
}

/// The coverage inside `ink`, smeared `extraWidth` pixels to the right.
Bitmap CutOut(const Bitmap& line, const SDL_Rect& ink, int extraWidth) {
    Bitmap cut = BlankBitmap(ink.w + extraWidth, ink.h, NO_INK);
    for (int y = 0; y < ink.h; ++y) {
        for (int x = 0; x < ink.w; ++x) {
            for (int shift = 0; shift <= extraWidth; ++shift) {
                std::uint8_t& alpha = cut.At(x + shift, y).a;
                alpha = std::max(alpha, line.At(ink.x + x, ink.y + y).a);
            }
        }
    }
    return cut;
}

}  // namespace

SdlRasterizer::SdlRasterizer(const Resources& resources)
    : measuringFont(OpenFont(resources)), drawingFont(OpenFont(resources)) {}

/// Each open font holds one count of the library's, which its closer gives back.
SdlRasterizer::Font SdlRasterizer::OpenFont(const Resources& resources) {
    if (TTF_Init() != 0) ThrowSdlError("cannot draw text");
    const std::filesystem::path file = resources.Folder() / FONT_PATH;
    Font font(TTF_OpenFont(file.c_str(), REFERENCE_SIZE));
    if (!font) {
        TTF_Quit();
        ThrowSdlError(fmt::format("cannot read the font {}", file.string()));
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

void SdlRasterizer::FontCloser::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
    TTF_Quit();
}

float SdlRasterizer::Advance(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(measuringFont.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / REFERENCE_SIZE;
    }
    return entry->second;
}

float SdlRasterizer::Kerning(char32_t left, char32_t right) {
    if (std::max(left, right) > SDL_MAX_UINT16) return 0;
    const auto [entry, isNew] = kernings.try_emplace({left, right});
    // The library's direct query reads only an old kind of table, which this font lacks.
    if (isNew) {
        const int pixels =
            SpacedWidth({left, right}) - SpacedWidth({left}) - SpacedWidth({right}) + SpacedWidth({});
        entry->second = static_cast<float>(pixels) / REFERENCE_SIZE;
    }
    return entry->second;
}

int SdlRasterizer::SpacedWidth(std::initializer_list<char32_t> characters) {
    std::vector<Uint16> text{' '};
    text.insert(text.end(), characters.begin(), characters.end());
    text.insert(text.end(), {' ', 0});
    int width = 0;
    TTF_SizeUNICODE(measuringFont.get(), text.data(), &width, nullptr);
    return width;
}

std::optional<Bitmap> SdlRasterizer::RasterizeSvg(const std::string& document, int width, int height) {
    const auto stretched = Stretched(document, width, height);
    const auto surface = stretched ? LoadSvg(*stretched) : nullptr;
    if (!surface || surface->w != width || surface->h != height) return std::nullopt;
    return ToBitmap(*surface);
}

GlyphBitmap SdlRasterizer::RasterizeGlyph(char32_t character, int pixelSize, bool bold) {
    TTF_Font* font = drawingFont.get();
    if (std::exchange(drawingSize, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);

    const SdlPointer<SDL_Surface> surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    if (!surface) return {};
    const Bitmap line = ToBitmap(*surface);
    const SDL_Rect ink = InkBounds(line);
    if (SDL_RectEmpty(&ink)) return {};

    // The surface is a whole line, grown where the glyph reaches left of the pen or above the ascent.
    int minX = 0;
    int maxY = 0;
    TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr);
    const int pen = std::max(0, -minX);
    const int baseline = std::max(TTF_FontAscent(font), maxY);
    const int extraWidth = bold ? std::max(1, pixelSize / SIZE_PER_BOLD_PIXEL) : 0;
    return {CutOut(line, ink, extraWidth), ink.x - pen - extraWidth / 2, baseline - ink.y};
}

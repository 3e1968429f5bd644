#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

/// Four bytes in this order; the alpha is not multiplied in.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Rows from the top, without gaps.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Pixel& At(int x, int y) { return pixels[Index(x, y)]; }
    Pixel At(int x, int y) const { return pixels[Index(x, y)]; }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};

struct GlyphBitmap {
    /// White, with the coverage as alpha; empty for a blank.
    Bitmap bitmap;
    /// Pixels from the pen to the bitmap's left edge, and up from the baseline to its top edge.
    int left = 0;
    int top = 0;
};

/// The measures of the app's one font, as fractions of the font size.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float Advance(char32_t character) = 0;
    virtual float Kerning(char32_t left, char32_t right) = 0;
};

/// Turns art and letters into pixels.
class Rasterizer : public FontMetrics {
public:
    /// Draws an SVG document over exactly `width` by `height` pixels; nothing when it is damaged.
    virtual std::optional<Bitmap> RasterizeSvg(const std::string& document, int width, int height) = 0;
    virtual GlyphBitmap RasterizeGlyph(char32_t character, int pixelSize, bool bold) = 0;
};

struct Vertex {
    /// In pixels of the picture, from its top left corner.
    Vec2 position;
    Pixel color;
    /// From 0 to 1 across the atlas page, from its top left corner.
    Vec2 uv;

    bool operator==(const Vertex&) const = default;
};

/// One frame's triangles, to be blended in order.
struct DrawList {
    /// One draw call: a run of `indices` that is textured from one page.
    struct Batch {
        int page = 0;
        int firstIndex = 0;
        int indexCount = 0;

        bool operator==(const Batch&) const = default;
    };

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;

    bool operator==(const DrawList&) const = default;
};

/// The square textures that hold the atlas, sampled with linear filtering.
class TexturePages {
public:
    virtual ~TexturePages() = default;

    /// Drops every page; those made from now on have sides of `pageSize` pixels.
    virtual void ResetPages(int pageSize) = 0;
    /// Copies a bitmap into a page, making the page if it is the next new one. What has not been
    /// uploaded is never sampled.
    virtual void Upload(int page, int x, int y, const Bitmap& bitmap) = 0;
};

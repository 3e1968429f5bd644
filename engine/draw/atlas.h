#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/draw/backend.h"
#include "engine/draw/silhouette.h"
#include "engine/draw/skyline.h"
#include "engine/draw/sprite_file.h"

/// A picture on an atlas page, with a transparent margin around it.
struct AtlasRegion {
    int page = 0;
    /// The picture without its margin, in texture coordinates.
    Vec2 topLeft{};
    Vec2 bottomRight{};
    /// 0 by 0 when there is nothing to draw.
    Vec2 pixels{};
};

struct AtlasGlyph {
    AtlasRegion region;
    /// From the pen to the top left corner, in the region's pixels; y points up.
    Vec2 bearing;
};

/// Sprites and glyphs, each rasterised at its first use for the screen's pixel density.
class Atlas {
public:
    /// A small page is much quicker to make, and holds little more than the largest picture.
    enum class Page { USUAL, SMALL };

    Atlas(const Resources& resources, Rasterizer& rasterizer, TexturePages& pages)
        : resources(resources), rasterizer(rasterizer), pages(pages) {}

    /// Forgets every picture. `pixelsPerUnit` is the density of those to come.
    void Reset(float pixelsPerUnit, Page page);
    float Density() const { return density; }
    int PageCount() const { return pageCount; }

    /// The picture that suits a sprite shown at `shownPixels`. Pictures are made at a few sizes, each
    /// twice the last, so that a sprite stays smooth at any scale and is not made anew as it grows.
    const AtlasRegion& Sprite(const std::string& sprite, Vec2 shownPixels);
    /// Likewise for a glyph of `fontSize` units under a node's `scale`; also gives its size in pixels.
    std::pair<const AtlasGlyph&, int> Glyph(char32_t character, float fontSize, float scale, bool bold);
    /// A point inside solid white, on the page filled last.
    const AtlasRegion& White() const { return white; }

    const Silhouette& SilhouetteOf(const std::string& sprite);
    FontMetrics& Font() const { return rasterizer; }

private:
    static constexpr int SMALLEST_LEVEL = -3;
    static constexpr int LARGEST_LEVEL = 1;

    struct SpriteEntry {
        SpriteFile file;
        std::array<std::optional<AtlasRegion>, LARGEST_LEVEL - SMALLEST_LEVEL + 1> levels{};
        std::optional<Silhouette> silhouette{};
    };

    static int LevelFor(float scale);
    SpriteEntry& EntryFor(const std::string& sprite);
    Bitmap Rasterize(const std::string& sprite, const SpriteFile& file, float scale);
    AtlasRegion Place(const Bitmap& picture);
    void OpenPage();

    const Resources& resources;
    Rasterizer& rasterizer;
    TexturePages& pages;

    std::unordered_map<std::string, SpriteEntry> sprites;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs;
    AtlasRegion white;
    Skyline skyline;
    float density = 0;
    int usualPageSize = 0;
    int pageSize = 0;
    int pageCount = 0;
};

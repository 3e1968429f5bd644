/*
 * Packs pictures of sprites and glyphs into texture pages, each made at its first request and kept
 * until the next `Reset`. `Sprite` and `Glyph` choose a size and rasterise it if it is new;
 * `Place` then adds a margin, finds a spot and uploads. New pictures go to the newest page only,
 * and a full page leads to another. All sizes depend on the density that `Reset` sets, so regions
 * do not outlive it, while loaded files and silhouettes do.
 */
#include "engine/draw/atlas.h"

#include <algorithm>
#include <utility>

#include "engine/host/log.h"

namespace {

/// Quads reach one pixel beyond their picture to fade its edge, and filtering reaches one more.
constexpr int MARGIN = 2;
/// Enough for the pictures of all scenes to share one page.
constexpr float PAGE_SIZE_IN_UNITS = 2560;
constexpr int SMALLEST_PAGE = 1024;
constexpr int LARGEST_PAGE = 4096;

// For values from 0 up: 33 in steps of 8 becomes 40.
int RoundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

Bitmap Filled(int width, int height, Pixel pixel) {
    return {width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height, pixel)};
}

/// Adds the margin, and gives clear pixels the colour of a visible neighbour: filtering blends
/// colours without regard to alpha, and would otherwise draw a dark fringe.
Bitmap WithMargin(const Bitmap& picture) {
    Bitmap padded = Filled(picture.width + 2 * MARGIN, picture.height + 2 * MARGIN, {});
    for (int y = 0; y < picture.height; ++y) {
        const auto row = picture.pixels.begin() + static_cast<std::ptrdiff_t>(picture.Index(0, y));
        std::copy_n(row, picture.width, &padded.At(MARGIN, y + MARGIN));
    }
    // Visits only the picture itself, so the neighbours, one pixel further out, stay within the
    // margin.
    for (int y = MARGIN; y < padded.height - MARGIN; ++y) {
        for (int x = MARGIN; x < padded.width - MARGIN; ++x) {
            const Pixel pixel = padded.At(x, y);
            if (pixel.a == 0) continue;
            for (int nearY = y - 1; nearY <= y + 1; ++nearY) {
                for (int nearX = x - 1; nearX <= x + 1; ++nearX) {
                    Pixel& neighbour = padded.At(nearX, nearY);
                    // The alpha stays 0, so the pixel passes its new colour no further, and a
                    // later visible neighbour may replace it.
                    if (neighbour.a == 0) neighbour = {pixel.r, pixel.g, pixel.b, 0};
                }
            }
        }
    }
    return padded;
}

}  // namespace

void Atlas::Reset(float pixelsPerUnit, Page page) {
    density = pixelsPerUnit;
    // A density of 0.45 asks for 1152 pixels, which becomes 1280, the next multiple of 256.
    usualPageSize =
        std::clamp(RoundUp(static_cast<int>(PAGE_SIZE_IN_UNITS * density), 256), SMALLEST_PAGE, LARGEST_PAGE);
    // With a usual page of 2560 a small one has 960. The largest sprite, a third of 2560 or 853,
    // still fits with its margin.
    pageSize = page == Page::SMALL ? usualPageSize * 3 / 8 : usualPageSize;
    for (auto& [name, entry] : sprites) {
        // Only the regions go; the file and the silhouette do not depend on the density.
        entry.levels = {};
    }
    glyphs.clear();
    pages.ResetPages(pageSize);
    pageCount = 0;
    OpenPage();
}

int Atlas::LevelFor(float scale) {
    // A picture stretched by this much still looks sharp.
    float largestScale = 1.2F * (1.0F / (1U << -SMALLEST_LEVEL));
    int level = SMALLEST_LEVEL;
    while (level < LARGEST_LEVEL && scale > largestScale) {
        largestScale *= 2;
        ++level;
    }
    return level;
}

Atlas::SpriteEntry& Atlas::EntryFor(const std::string& sprite) {
    if (const auto known = sprites.find(sprite); known != sprites.end()) return known->second;
    return sprites.emplace(sprite, SpriteEntry{SpriteFile::Load(resources, sprite)}).first->second;
}

const AtlasRegion& Atlas::Sprite(const std::string& sprite, Vec2 shownPixels) {
    SpriteEntry& entry = EntryFor(sprite);
    const Vec2 natural = entry.file.size * density;
    // The side that is stretched more decides. A sprite without width gets level 0 and no division
    // by zero.
    const int level =
        natural.x > 0 ? LevelFor(std::max(shownPixels.x / natural.x, shownPixels.y / natural.y)) : 0;

    // Levels may be negative, so the index counts from the smallest.
    auto& region = entry.levels.at(static_cast<std::size_t>(level - SMALLEST_LEVEL));
    if (!region) {
        // What is shown very large is a soft glow or a ground, and must not crowd out the rest.
        const float largestScale =
            static_cast<float>(usualPageSize) / 3 / std::max({natural.x, natural.y, 1.0F});
        // With a usual page of 2560, a sprite of 500 pixels is held to a scale of about 1.7, even
        // at level 1.
        const float scale = std::min(std::ldexp(1.0F, level), largestScale);
        // A failed picture is stored as an empty region, so it is not tried again before the next
        // `Reset`.
        region = Place(Rasterize(sprite, entry.file, density * scale));
    }
    return *region;
}

std::pair<const AtlasGlyph&, int> Atlas::Glyph(char32_t character, float fontSize, float scale, bool bold) {
    // Small text needs its exact size to be crisp; large text of nearly one size can share pictures.
    constexpr int LARGEST_EXACT_SIZE = 32;
    constexpr int SHARED_SIZE_STEP = 8;
    // A size of 40 at density 1, shown at half scale, is drawn with 20 pixels.
    int pixelSize = std::clamp(static_cast<int>(std::lround(std::ldexp(fontSize * density, LevelFor(scale)))),
                               1, usualPageSize / 4);
    // 36 becomes 40. The upper limit is itself a multiple of 8, as pages are multiples of 256, so
    // rounding up never passes it.
    if (pixelSize > LARGEST_EXACT_SIZE) pixelSize = RoundUp(pixelSize, SHARED_SIZE_STEP);

    // The character fills the upper half, the size starts at bit 1 and bold is bit 0: a bold size
    // of 40 makes the lower half 81.
    const std::uint64_t key =
        std::uint64_t{character} << 32U | static_cast<std::uint64_t>(pixelSize) << 1U | (bold ? 1U : 0U);
    const auto [entry, isNew] = glyphs.try_emplace(key);
    if (isNew) {
        const GlyphBitmap glyph = rasterizer.RasterizeGlyph(character, pixelSize, bold);
        entry->second = {Place(glyph.bitmap),
                         {static_cast<float>(glyph.left), static_cast<float>(glyph.top)}};
    }
    // The size goes back too, since clamping and rounding can make it differ from the one asked
    // for.
    return {entry->second, pixelSize};
}

const Silhouette& Atlas::SilhouetteOf(const std::string& sprite) {
    SpriteEntry& entry = EntryFor(sprite);
    // Traced at one pixel per unit whatever the density, so it is made once and stays valid.
    if (!entry.silhouette) entry.silhouette = Silhouette::Trace(Rasterize(sprite, entry.file, 1));
    return *entry.silhouette;
}

Bitmap Atlas::Rasterize(const std::string& sprite, const SpriteFile& file, float scale) {
    if (file.document.empty()) return {};
    const auto pixels = [scale](float units) {
        // Even a very thin sprite gets one pixel each way.
        return std::max(1, static_cast<int>(std::lround(units * scale)));
    };
    auto bitmap = rasterizer.RasterizeSvg(file.document, pixels(file.size.x), pixels(file.size.y));
    if (!bitmap) LogError("Cannot draw the sprite " + sprite);
    return std::move(bitmap).value_or(Bitmap{});
}

AtlasRegion Atlas::Place(const Bitmap& picture) {
    // An empty picture takes no space and gets an empty region.
    if (picture.pixels.empty()) return {};
    const Bitmap padded = WithMargin(picture);
    auto spot = skyline.Take(padded.width, padded.height);
    // A second failure, on the fresh page, means the picture is too large for any, and `value`
    // throws.
    if (!spot) {
        OpenPage();
        spot = skyline.Take(padded.width, padded.height);
    }
    const auto [x, y] = spot.value();
    pages.Upload(pageCount - 1, x, y, padded);

    const Vec2 corner{static_cast<float>(x + MARGIN), static_cast<float>(y + MARGIN)};
    const Vec2 pixels{static_cast<float>(picture.width), static_cast<float>(picture.height)};
    const auto side = static_cast<float>(pageSize);
    // The corners are fractions of the page and leave out the margin: a spot at x = 10 starts at
    // 12 / 1024 on a page of 1024.
    return {pageCount - 1, corner / side, (corner + pixels) / side, pixels};
}

void Atlas::OpenPage() {
    // Counted first, because `Place` uploads to the last page.
    ++pageCount;
    skyline = Skyline(pageSize);
    // Every page has its own white patch.
    white = Place(Filled(4, 4, {255, 255, 255, 255}));
    // Both corners meet in the patch's middle, so filtering there finds only white.
    white.topLeft = white.bottomRight = Lerp(white.topLeft, white.bottomRight, 0.5F);
}

/*
 * Walks the tree depth first and turns sprites and glyphs into textured polygons in picture
 * pixels. The transform and opacity are carried down and put back after each subtree, and the mask
 * windows likewise around what they mask. Sprites become a grid of quads and glyphs a single one.
 * Each quad is dropped if it lies off the picture, cut by the windows if there are some, and added
 * to the draw list as a fan of triangles.
 */
#include "engine/draw/painter.h"

#include <algorithm>
#include <utility>

#include "engine/scene/node.h"

namespace {

// Clamps first, because a channel outside 0 to 1 would not fit its byte; 0.5 becomes 128.
Pixel ToPixel(Rgba color) {
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace

// Reads the density, so the atlas must have been reset for this picture before. The negative scale
// turns the world's upward y into the picture's downward one: at a density of 2, the point (10,
// 10) lands at (120, 30) in a picture of 200 by 100.
Painter::Painter(Atlas& atlas, DrawList& list, Vec2 pixels)
    : atlas(atlas),
      list(list),
      pixels(pixels),
      toPixels(Transform::From(pixels / 2, 0, {atlas.Density(), -atlas.Density()})) {}

void Painter::PaintTree(const Node& node) {
    if (!node.active || node.opacity <= 0) return;
    const Node::Emphasis emphasis = node.CurrentEmphasis();
    const Transform local = Transform::From(node.Position(), node.rotation, node.scale * emphasis.scale);
    if (local.IsFlat()) return;

    const Transform outerTransform = std::exchange(toPixels, toPixels * local);
    // Opacities multiply, so a half under a half paints at a quarter. A node's own value above 1
    // counts as 1 and cannot undo the fading of its parents.
    const float outerOpacity =
        std::exchange(opacity, opacity * std::min(node.opacity, 1.0F) * emphasis.opacity);
    // Comes before the node's own mask is set, so its own drawing is cut only by the masks above
    // it.
    node.Draw(*this);
    if (!node.masking) {
        PaintChildren(node);
    } else if (const Silhouette* shape = node.MaskShape(*this)) {
        Within(*shape, node.LocalRect(), [&] { PaintChildren(node); });
    } else {
        Within(Silhouette::Box(), node.LocalRect(), [&] { PaintChildren(node); });
    }
    toPixels = outerTransform;
    opacity = outerOpacity;
}

void Painter::PaintChildren(const Node& node) {
    for (const auto& child : node.children) {
        PaintTree(*child);
    }
}

// Each window is one piece of the shape cut by one outer window, so nested masks intersect: 3
// pieces under 2 outer windows leave at most 6. The windows live in this call, which is why
// `windows` must be put back before it returns.
void Painter::Within(const Silhouette& shape, Rect box, const std::function<void()>& paint) {
    std::vector<Polygon> visible;
    for (const auto& piece : shape.pieces) {
        Polygon outline;
        outline.reserve(piece.size());
        for (const Vec2 point : piece) {
            outline.push_back({toPixels.Apply({box.x + point.x * box.width, box.y + point.y * box.height})});
        }
        if (!windows) {
            visible.push_back(std::move(outline));
            continue;
        }
        for (const Polygon& outer : *windows) {
            if (Polygon both = Clip(outline, outer); !both.empty()) visible.push_back(std::move(both));
        }
    }
    // When nothing shows through, `paint` is not called, which skips the whole masked subtree.
    if (visible.empty()) return;

    const auto* outerWindows = std::exchange(windows, &visible);
    paint();
    windows = outerWindows;
}

void Painter::Sprite(const std::string& sprite, Rect rect, const Gradient& gradient, float corner) {
    if (sprite.empty()) {
        const AtlasRegion& white = atlas.White();
        // Both cuts of an axis share one texture coordinate, so the whole rectangle samples a
        // single white point and the gradient alone colours it.
        Grid(std::array{Cut{rect.x, white.topLeft.x}, Cut{rect.Right(), white.topLeft.x}},
             std::array{Cut{rect.Top(), white.topLeft.y}, Cut{rect.y, white.topLeft.y}}, white.page,
             gradient);
        return;
    }

    // In a nine-slice the two halves of the picture are the corners, so it is sized for two of
    // them: a corner of 10 on a rectangle of 100 by 12 asks for 20 by 12.
    const Vec2 shown = corner > 0 ? Vec2{std::min(2 * corner, rect.width), std::min(2 * corner, rect.height)}
                                  : Vec2{rect.width, rect.height};
    const AtlasRegion& region = atlas.Sprite(sprite, shown * PixelsPerUnit());
    if (region.pixels.x == 0) return;

    // One pixel of the transparent margin goes with the picture, so that its edge is smooth at any angle.
    const Vec2 rim{shown.x / region.pixels.x, shown.y / region.pixels.y};
    // Pages are square, so a pixel's share of the width serves for the height too.
    const float texel = (region.bottomRight.x - region.topLeft.x) / region.pixels.x;
    const Cut left{rect.x - rim.x, region.topLeft.x - texel};
    const Cut right{rect.Right() + rim.x, region.bottomRight.x + texel};
    const Cut top{rect.Top() + rim.y, region.topLeft.y - texel};
    const Cut bottom{rect.y - rim.y, region.bottomRight.y + texel};
    if (corner <= 0) {
        Grid(std::array{left, right}, std::array{top, bottom}, region.page, gradient);
        return;
    }
    // The inner cuts share the picture's middle, so that only its middle lines stretch and the
    // corners keep their size. With a corner of 10, a rectangle from 0 to 100 is cut at 10 and 90.
    // If it is narrower than two corners, the inner cuts meet and the strip between them is
    // skipped.
    const Vec2 middle = Lerp(region.topLeft, region.bottomRight, 0.5F);
    Grid(
        std::array{left, Cut{rect.x + shown.x / 2, middle.x}, Cut{rect.Right() - shown.x / 2, middle.x},
                   right},
        std::array{top, Cut{rect.Top() - shown.y / 2, middle.y}, Cut{rect.y + shown.y / 2, middle.y}, bottom},
        region.page, gradient);
}

void Painter::Stamp(const std::string& sprite, Vec2 size, Rgba color, const Transform& place) {
    const Transform outer = std::exchange(toPixels, toPixels * place);
    Sprite(sprite, Rect::Around({}, size), {color, color});
    toPixels = outer;
}

void Painter::Glyph(const PlacedGlyph& glyph, Rgba color) {
    // The transform has the density in it, and the atlas wants the nodes' scale alone: a length of
    // 3 at a density of 2 gives 1.5.
    const float scale = toPixels.yAxis.Length() / atlas.Density();
    const auto [picture, pixelSize] = atlas.Glyph(glyph.character, glyph.size, scale, glyph.bold);
    const AtlasRegion& region = picture.region;
    if (region.pixels.x == 0) return;

    Vec2 pen = toPixels.Apply(glyph.pen);
    // A baseline between two rows of pixels would blur every level stroke.
    if (toPixels.xAxis.y == 0) pen.y = std::nearbyint(pen.y);
    // Leads from the picture's pixels back to local units, whatever size the atlas chose: 20 units
    // in a picture made at 40 pixels are half a unit each.
    const float unitsPerPixel = glyph.size / static_cast<float>(pixelSize);
    const Vec2 across = toPixels.xAxis * unitsPerPixel;
    const Vec2 up = toPixels.yAxis * unitsPerPixel;

    // The bearing leads to the picture without its margin. One pixel further left and up, and two
    // more in width and height, take in one pixel of margin on every side.
    const Vec2 topLeft = pen + across * (picture.bearing.x - 1) + up * (picture.bearing.y + 1);
    const Vec2 width = across * (region.pixels.x + 2);
    const Vec2 height = up * (region.pixels.y + 2);
    const float texel = (region.bottomRight.x - region.topLeft.x) / region.pixels.x;
    const Vec2 first = region.topLeft - Vec2{texel, texel};
    const Vec2 last = region.bottomRight + Vec2{texel, texel};
    color.a *= opacity;
    Quad({{{topLeft, first, color},
           {topLeft + width, {last.x, first.y}, color},
           {topLeft + width - height, last, color},
           {topLeft - height, {first.x, last.y}, color}}},
         region.page);
}

void Painter::Grid(std::span<const Cut> columns, std::span<const Cut> rows, int page,
                   const Gradient& gradient) {
    // The gradient runs over the full height, rim included: rows at 10, 8 and 0 get shares of 0,
    // 0.2 and 1.
    const auto colorAt = [&](Cut row) {
        const Rgba color = Lerp(gradient.top, gradient.bottom,
                                (rows.front().at - row.at) / (rows.front().at - rows.back().at));
        return color.WithAlpha(color.a * opacity);
    };
    const auto cornerAt = [&](Cut column, Cut row, Rgba color) {
        return Corner{toPixels.Apply({column.at, row.at}), {column.texture, row.texture}, color};
    };

    for (std::size_t row = 1; row < rows.size(); ++row) {
        const Cut top = rows[row - 1];
        const Cut bottom = rows[row];
        // Must come before `colorAt`, which would divide by 0 for a plain rectangle without
        // height.
        if (top.at <= bottom.at) continue;
        const Rgba upper = colorAt(top);
        const Rgba lower = colorAt(bottom);
        for (std::size_t column = 1; column < columns.size(); ++column) {
            const Cut left = columns[column - 1];
            const Cut right = columns[column];
            if (right.at <= left.at) continue;
            Quad({cornerAt(left, top, upper), cornerAt(right, top, upper), cornerAt(right, bottom, lower),
                  cornerAt(left, bottom, lower)},
                 page);
        }
    }
}

// The corners must go round the quad in order, for the clipping and the fan both rely on it.
void Painter::Quad(const std::array<Corner, 4>& corners, int page) {
    const auto& [a, b, c, d] = corners;
    const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x, d.position.x});
    const auto [top, bottom] = std::minmax({a.position.y, b.position.y, c.position.y, d.position.y});
    if (right <= 0 || left >= pixels.x || bottom <= 0 || top >= pixels.y) return;

    if (!windows) {
        Emit(corners, page);
        return;
    }
    // The pieces of a silhouette do not overlap, so a translucent quad that spans several windows
    // is not blended twice.
    for (const Polygon& window : *windows) {
        Emit(Clip({corners.begin(), corners.end()}, window), page);
    }
}

void Painter::Emit(std::span<const Corner> polygon, int page) {
    if (polygon.empty()) return;
    // Triangles are blended in order, so a batch grows only while the page stays the same: pages
    // 0, 0, 1, 0 make three batches.
    if (list.batches.empty() || list.batches.back().page != page) {
        list.batches.push_back({page, static_cast<int>(list.indices.size()), 0});
    }
    const int first = static_cast<int>(list.vertices.size());
    const int count = static_cast<int>(polygon.size());

    Rgba color = polygon.front().color;
    Pixel pixel = ToPixel(color);
    for (const Corner& corner : polygon) {
        if (corner.color != color) {
            color = corner.color;
            pixel = ToPixel(color);
        }
        list.vertices.push_back({corner.position, pixel, corner.uv});
    }
    // A fan, which is enough because the polygon is convex. Four corners from vertex 8 on give 8,
    // 9, 10 and 8, 10, 11.
    for (int index = 2; index < count; ++index) {
        list.indices.push_back(first);
        list.indices.push_back(first + index - 1);
        list.indices.push_back(first + index);
    }
    list.batches.back().indexCount += 3 * (count - 2);
}

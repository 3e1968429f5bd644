#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>

#include "engine/draw/atlas.h"
#include "engine/draw/clip.h"
#include "engine/draw/text_layout.h"

class Node;

/// Walks a tree and adds its triangles to a draw list. A node paints through it in its local space.
class Painter {
public:
    struct Gradient {
        Rgba top;
        Rgba bottom;
    };

    /// The world's origin is at the centre of a picture of `pixels`.
    Painter(Atlas& atlas, DrawList& list, Vec2 pixels);

    void PaintTree(const Node& node);

    /// Without a sprite, a plain rectangle. A `corner` above 0 draws it as a nine-slice.
    void Sprite(const std::string& sprite, Rect rect, const Gradient& gradient, float corner = 0);
    /// A sprite of `size` about the origin of `place`.
    void Stamp(const std::string& sprite, Vec2 size, Rgba color, const Transform& place);
    void Glyph(const PlacedGlyph& glyph, Rgba color);
    /// Keeps what `paint` paints inside a shape that is stretched over `box`.
    void Within(const Silhouette& shape, Rect box, const std::function<void()>& paint);

    /// Of the node being painted, with that of all above it.
    float Opacity() const { return opacity; }
    const Silhouette& SilhouetteOf(const std::string& sprite) { return atlas.SilhouetteOf(sprite); }
    FontMetrics& Font() const { return atlas.Font(); }

private:
    /// A line across a sprite: where it lies in local space and in the texture.
    struct Cut {
        float at;
        float texture;
    };

    void PaintChildren(const Node& node);
    void Grid(std::span<const Cut> columns, std::span<const Cut> rows, int page, const Gradient& gradient);
    void Quad(const std::array<Corner, 4>& corners, int page);
    void Emit(std::span<const Corner> polygon, int page);
    Vec2 PixelsPerUnit() const { return {toPixels.xAxis.Length(), toPixels.yAxis.Length()}; }

    Atlas& atlas;
    DrawList& list;
    Vec2 pixels;

    Transform toPixels;
    float opacity = 1;
    /// What the masks above leave visible; null when there is none.
    const std::vector<Polygon>* windows = nullptr;
};

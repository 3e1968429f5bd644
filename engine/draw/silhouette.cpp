/*
 * Builds areas from convex pieces, either by formula or by tracing a bitmap's alpha. Tracing takes
 * one span from each row with opaque pixels, drops those that straight sides can replace, and
 * splits the rest into convex pieces. Spans are in pixels with y pointing down; the outlines made
 * from them are in the unit box with y pointing up.
 */
#include "engine/draw/silhouette.h"

#include <algorithm>
#include <optional>

namespace {

/// Where a horizontal line enters and leaves the shape, in pixels.
struct Span {
    float y;
    float left;
    float right;
};

std::optional<Span> SpanOfRow(const Bitmap& bitmap, int y) {
    constexpr float HALF_OPAQUE = 127.5F;
    // Beyond the bitmap all is clear, so a picture that fills its row gets its edges exactly at 0
    // and at the width.
    const auto alpha = [&](int x) {
        return x < 0 || x >= bitmap.width ? 0.0F : static_cast<float>(bitmap.At(x, y).a);
    };
    // Between the middle of an opaque pixel and that of its clear neighbour.
    const auto edge = [&](int x, int outward) {
        // Alpha 255 beside 0 gives 0.5, the border between the two pixels. The neighbour is below
        // the threshold and this pixel is not, so the divisor is above 0.
        const float share = (alpha(x) - HALF_OPAQUE) / (alpha(x) - alpha(x + outward));
        return static_cast<float>(x) + 0.5F + share * static_cast<float>(outward);
    };

    int first = 0;
    while (first < bitmap.width && alpha(first) < HALF_OPAQUE) {
        ++first;
    }
    if (first == bitmap.width) return std::nullopt;
    int last = bitmap.width - 1;
    while (alpha(last) < HALF_OPAQUE) {
        --last;
    }
    return Span{static_cast<float>(y) + 0.5F, edge(first, -1), edge(last, 1)};
}

/// How far the sides at `middle` stand out from the straight lines between two other spans.
std::pair<float, float> Bulges(const Span& from, const Span& middle, const Span& to) {
    // The spans must differ in height. Positive is outward on both sides: left edges at 10, 8 and
    // 10 stand out by 2.
    const float t = (middle.y - from.y) / (to.y - from.y);
    return {Lerp(from.left, to.left, t) - middle.left, middle.right - Lerp(from.right, to.right, t)};
}

/// Drops the spans that straight sides can stand in for.
std::vector<Span> Simplified(const std::vector<Span>& spans) {
    constexpr float TOLERANCE = 0.3F;
    std::vector<Span> kept{spans.front()};
    auto from = spans.begin();
    for (auto to = from + 1; to != spans.end(); ++to) {
        const bool strays = std::any_of(from + 1, to, [&](const Span& middle) {
            const auto [left, right] = Bulges(*from, middle, *to);
            return std::max(std::abs(left), std::abs(right)) > TOLERANCE;
        });
        if (strays) {
            // The span before was the last that a straight line could reach, so it becomes a
            // corner and the next stretch starts from it.
            from = to - 1;
            kept.push_back(*from);
        }
    }
    kept.push_back(spans.back());
    return kept;
}

std::vector<Vec2> Outline(const std::vector<Span>& spans, const Bitmap& bitmap) {
    const auto inBox = [&](float x, float y) {
        return Vec2{x / static_cast<float>(bitmap.width), 1 - y / static_cast<float>(bitmap.height)};
    };
    std::vector<Vec2> outline;
    for (const Span& span : spans) {
        // Right sides go in at the front and left sides at the back, so the outline climbs the
        // right and comes down the left in one loop.
        outline.insert(outline.begin(), inBox(span.right, span.y));
        outline.push_back(inBox(span.left, span.y));
    }
    return outline;
}

}  // namespace

Silhouette Silhouette::Box() {
    return {{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}};
}

Silhouette Silhouette::RoundedBox(Vec2 corner) {
    constexpr int STEP_DEGREES = 15;
    std::vector<Vec2> outline;
    int degrees = 0;
    for (const Vec2 side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        // A corner of 0.1 puts the arc's centre 0.1 from both sides, at 0.9 or 0.1.
        const Vec2 centre = Vec2{0.5F, 0.5F} + side * (Vec2{0.5F, 0.5F} - corner);
        for (int step = 0; step <= 90; step += STEP_DEGREES) {
            outline.push_back(centre + Vec2::FromDegrees(static_cast<float>(degrees + step)) * corner);
        }
        degrees += 90;
    }
    return {{outline}};
}

Silhouette Silhouette::Sector(float share) {
    constexpr Vec2 CENTRE{0.5F, 0.5F};
    constexpr float BEYOND_THE_BOX = 2;
    const auto rim = [&](float degrees) { return CENTRE + Vec2::FromDegrees(90 - degrees) * BEYOND_THE_BOX; };

    Silhouette sector;
    // Quarters keep each piece a convex triangle: a share of 0.6 ends at 216 degrees and makes
    // three. Their far sides pass 1.41 from the centre, beyond the box's corners at 0.71.
    for (const float from : {0.0F, 90.0F, 180.0F, 270.0F}) {
        const float to = std::min(from + 90, share * 360);
        if (to > from) sector.pieces.push_back({CENTRE, rim(to), rim(from)});
    }
    return sector;
}

Silhouette Silhouette::Trace(const Bitmap& bitmap) {
    std::vector<Span> spans;
    for (int y = 0; y < bitmap.height; ++y) {
        if (const auto span = SpanOfRow(bitmap, y)) spans.push_back(*span);
    }
    if (spans.size() < 2) return {};
    // Spans lie in the middle of their rows; this takes in the outer halves of the first and last.
    spans.front().y -= 0.5F;
    spans.back().y += 0.5F;

    // A new piece begins wherever a side bends inward.
    Silhouette silhouette;
    std::vector<Span> piece;
    for (const Span& span : Simplified(spans)) {
        if (piece.size() >= 2) {
            const auto [left, right] = Bulges(piece[piece.size() - 2], piece.back(), span);
            if (left < 0 || right < 0) {
                silhouette.pieces.push_back(Outline(piece, bitmap));
                // Keeps the last span, so that the next piece starts where this one ends, without
                // a gap.
                piece.erase(piece.begin(), piece.end() - 1);
            }
        }
        piece.push_back(span);
    }
    silhouette.pieces.push_back(Outline(piece, bitmap));
    return silhouette;
}

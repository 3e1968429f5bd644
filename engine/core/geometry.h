#pragma once

#include <cmath>

/// A position, offset or size in design units: y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }

    float Length() const { return std::sqrt(x * x + y * y); }

    /// The unit vector at an angle counter-clockwise from the x axis.
    static Vec2 FromDegrees(float degrees);
};

/// Positive when `b` lies counter-clockwise of `a`.
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Goes on beyond both ends when `t` does, and is exact at both.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

/// An upright rectangle; `x` and `y` are its left and bottom edges.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect Around(Vec2 centre, Vec2 size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }

    constexpr bool operator==(const Rect&) const = default;
    constexpr float Right() const { return x + width; }
    constexpr float Top() const { return y + height; }
    constexpr Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Top(); }
};

/// An affine map: where the two unit vectors and the origin go.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Transform From(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 Apply(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
    /// The point that `Apply` maps to `p`; the origin when the map is flat.
    Vec2 Unapply(Vec2 p) const;
    /// True when a scale of 0 squeezes everything onto a line or a point.
    constexpr bool IsFlat() const { return Cross(xAxis, yAxis) == 0; }

    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                Apply(inner.origin)};
    }
};

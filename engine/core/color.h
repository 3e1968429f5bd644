#pragma once

#include <cstdint>

/// A colour of four channels from 0 to 1; the alpha is not multiplied in.
struct Rgba {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB; higher bits are ignored.
    static constexpr Rgba FromHex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](unsigned shift) {
            return static_cast<float>((rgb >> shift) & 0xFFU) / 255;
        };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Moved towards black or white by `amount`, from 0 to 1.
    constexpr Rgba Darker(float amount) const { return *this * Rgba{1 - amount, 1 - amount, 1 - amount, 1}; }
    constexpr Rgba Lighter(float amount) const { return *this + (Rgba{1, 1, 1, a} - *this) * amount; }

    constexpr bool operator==(const Rgba&) const = default;
    constexpr Rgba operator+(Rgba o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Rgba operator-(Rgba o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Rgba operator*(Rgba o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Rgba operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
};

inline constexpr Rgba WHITE{1, 1, 1, 1};
inline constexpr Rgba BLACK{0, 0, 0, 1};
inline constexpr Rgba TRANSPARENT_WHITE{1, 1, 1, 0};

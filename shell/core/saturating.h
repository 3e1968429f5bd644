#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Arithmetic that stops at the ends of `int`, for whatever grows from a stored number.

constexpr int SaturateToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return SaturateToInt(std::int64_t{a} + b);
}

constexpr int SaturatingMultiply(int a, int b) {
    return SaturateToInt(std::int64_t{a} * b);
}

#include "games/number2048/rules/block_label.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// By the number of digits, from one up.
constexpr std::array<float, 4> SHOOT_FONT_SIZES{90, 84, 80, 66};
constexpr std::array<float, 6> DROP_FONT_SIZES{100, 95, 83, 73, 65, 60};
constexpr float THOUSANDS_FONT_SIZE = 80;
constexpr int THOUSAND = 1000;

/// Wider than a score, because a collection shows two powers beyond the highest.
std::int64_t WideValueOf(int power) {
    return std::int64_t{1} << power;
}

}  // namespace

BlockLabel BlockLabel::ForShoot(int power) {
    const std::string digits = std::to_string(WideValueOf(power));
    if (digits.size() <= SHOOT_FONT_SIZES.size()) return {digits, SHOOT_FONT_SIZES[digits.size() - 1]};
    return {std::to_string(WideValueOf(power) / THOUSAND) + 'K', THOUSANDS_FONT_SIZE};
}

BlockLabel BlockLabel::ForDrop(int power) {
    const std::string digits = std::to_string(WideValueOf(power));
    return {digits, DROP_FONT_SIZES[std::min(digits.size(), DROP_FONT_SIZES.size()) - 1]};
}

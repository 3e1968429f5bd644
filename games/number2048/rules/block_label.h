#pragma once

#include <string>

/// What a block's face says.
struct BlockLabel {
    std::string text;
    float fontSize = 0;

    bool operator==(const BlockLabel&) const = default;

    /// Values of five digits and more are written in thousands: "16K".
    static BlockLabel ForShoot(int power);
    /// Always written in full.
    static BlockLabel ForDrop(int power);
};

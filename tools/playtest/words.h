#pragma once

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "tools/playtest/playtest_error.h"

/// Whether "nan" and "inf" count as numbers.
enum class NonFinite { REFUSED, ALLOWED };

/// The whole of `word` as a number that fits a `T`; else throws a `PlaytestError`.
template <class T>
T ParseNumber(std::string_view word, NonFinite nonFinite = NonFinite::REFUSED) {
    T number{};
    const char* last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data(), last, number);
    if (error != std::errc{} || end != last || (nonFinite == NonFinite::REFUSED && !std::isfinite(number))) {
        throw PlaytestError("not a usable number: " + std::string(word));
    }
    return number;
}

/// Reads a command's line from the left. What is missing or left over is a `PlaytestError`.
class Words {
public:
    explicit Words(std::string_view line) : rest(line) {}

    bool AtEnd() const;
    std::string Next();
    /// All that is left, without the blanks around it; it may be empty.
    std::string Rest();
    /// All that follows the one blank after the last word, as it stands.
    std::string RawRest();

    // Each of these reads the end of the line.
    void End() const;
    std::string LastText();
    double LastNumber();
    Vec2 LastPoint();

    Vec2 NextPoint();

private:
    std::string_view rest;
};

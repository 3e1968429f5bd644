/*
 * Reads a line by shortening a view of it from the front, so a word once read is gone. The view
 * does not own its text: the line must outlive the Words.
 */
#include "tools/playtest/words.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::string_view BLANKS = " \t";
/// Far beyond any screen, yet safe to compute with.
constexpr float FARTHEST_COORDINATE = 1e6F;

// For blanks only, the first search finds nothing and min takes the whole size; the last search
// then gives npos, and npos + 1 wraps to 0, so the result is empty.
std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

}  // namespace

bool Words::AtEnd() const {
    return Trimmed(rest).empty();
}

std::string Words::Next() {
    if (AtEnd()) throw PlaytestError("an argument is missing");
    rest.remove_prefix(rest.find_first_not_of(BLANKS));
    const std::string_view word = rest.substr(0, rest.find_first_of(BLANKS));
    rest.remove_prefix(word.size());
    return std::string(word);
}

std::string Words::Rest() {
    return std::string(Trimmed(std::exchange(rest, {})));
}

std::string Words::RawRest() {
    // After Next the rest is empty or starts with the blank that ended the word, so one character
    // can be dropped.
    return rest.empty() ? "" : std::string(std::exchange(rest, {}).substr(1));
}

void Words::End() const {
    if (!AtEnd()) throw PlaytestError("too many arguments: " + std::string(Trimmed(rest)));
}

std::string Words::LastText() {
    if (AtEnd()) throw PlaytestError("an argument is missing");
    return Rest();
}

double Words::LastNumber() {
    const auto number = ParseNumber<double>(Next());
    End();
    return number;
}

Vec2 Words::LastPoint() {
    const Vec2 point = NextPoint();
    End();
    return point;
}

Vec2 Words::NextPoint() {
    // Braces evaluate from left to right, so x is read before y.
    const Vec2 point{ParseNumber<float>(Next()), ParseNumber<float>(Next())};
    if (point.Length() > FARTHEST_COORDINATE) throw PlaytestError("the point is too far away");
    return point;
}

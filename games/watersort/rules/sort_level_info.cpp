/*
 * Reads a level from text and throws std::invalid_argument when the text does not make sense. The
 * colours lie in one flat list, from which each bottle takes `capacity` entries in turn. The
 * constructor and AddEmptyBottles both end with FillEmpty, so that the list covers all bottles and
 * UnitsOf can cut out any of them.
 */
#include "games/watersort/rules/sort_level_info.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>

#include "shell/core/number_text.h"

namespace GameWaterSort {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\r\n\v\f";
constexpr int USUAL_SPARE_BOTTLES = 2;
// Far beyond any playable level; a damaged header must not ask for all the memory there is.
constexpr int LARGEST_HEADER_NUMBER = 100;

void Expect(bool condition, const char* fault) {
    if (!condition) throw std::invalid_argument(fault);
}

/// A decimal integer, with either sign and with white space around it allowed.
std::optional<int> ReadDecimal(std::string_view text) {
    // For blank text the search gives npos; the clamp then removes everything, and npos + 1 wraps
    // to 0 on the next line.
    text.remove_prefix(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
    text = text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return ParseInt(text);
}

int ReadHeaderNumber(std::string_view field) {
    // An unreadable field becomes 0, which the check refuses.
    const int number = ReadDecimal(field).value_or(0);
    Expect(number > 0 && number <= LARGEST_HEADER_NUMBER, "impossible capacity or number of bottles");
    return number;
}

int ReadColor(std::string_view token) {
    if (const std::optional<int> number = ReadDecimal(token)) return *number;
    Expect(token.find_first_not_of(WHITE_SPACE) != std::string_view::npos, "an empty colour");
    // A letter stands for its place in the alphabet in either case: 'c' gives 3. The cast is
    // needed because toupper is undefined for negative values.
    return std::toupper(static_cast<unsigned char>(token.front())) - 'A' + 1;
}

}  // namespace

SortLevelInfo::SortLevelInfo(int level, std::string_view levelStr) : level(level) {
    const auto parts = SplitText(levelStr, ";");
    Expect(parts.size() >= 2, "no semicolon");
    const auto header = SplitText(parts[0], ",");
    Expect(header.size() >= 3, "fewer than three header fields");
    // The first header field has to be there but is not read.
    capacity = ReadHeaderNumber(header[1]);
    bottleCount = ReadHeaderNumber(header[2]);

    for (const std::string_view token : SplitText(parts[1], ",")) {
        colorInfo.push_back(ReadColor(token));
    }
    const int written = static_cast<int>(colorInfo.size());
    // Entries beyond the last bottle are accepted as long as they are empty. The min keeps the
    // iterator inside a list that is shorter than the bottles.
    const auto beyondLastBottle = colorInfo.begin() + std::min(written, capacity * bottleCount);
    Expect(std::all_of(beyondLastBottle, colorInfo.end(), [](int unit) { return unit == EMPTY_UNIT; }),
           "more water than the bottles hold");
    // Uses the count from before the padding. With capacity 4, 3 bottles and 8 entries written, 3
    // - 8 / 4 = 1 is below 2, so this is a challenge.
    challengeMode = bottleCount - written / capacity < USUAL_SPARE_BOTTLES;
    FillEmpty();
}

void SortLevelInfo::FillEmpty() {
    const auto entries = static_cast<std::size_t>(capacity) * static_cast<std::size_t>(bottleCount);
    // Only ever grows the list, so surplus entries stay.
    if (colorInfo.size() < entries) colorInfo.resize(entries, EMPTY_UNIT);
}

void SortLevelInfo::AddEmptyBottles(int count) {
    bottleCount += count;
    FillEmpty();
}

std::vector<int> SortLevelInfo::UnitsOf(int bottleIndex) const {
    const auto startOf = [this](int index) {
        // Bottle 2 at capacity 4 covers the entries 8 to 11. The clamp makes a bottle past the end
        // of the list come out empty.
        return colorInfo.begin() + std::min(index * capacity, static_cast<int>(colorInfo.size()));
    };
    return {startOf(bottleIndex), startOf(bottleIndex + 1)};
}

}  // namespace GameWaterSort

/*
 * Splits level text into pieces and reads whole numbers from them, without copying: the pieces are
 * views, so the text has to outlive them.
 */
#include "games/watersort/rules/level_text.h"

#include <charconv>

namespace GameWaterSort {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\r\n\v\f";

}  // namespace

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        // Skips the separator too, so "a," leaves an empty last piece.
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(WHITE_SPACE) == std::string_view::npos;
}

std::optional<int> ReadDecimal(std::string_view text) {
    // Past this check a character is sure to be found, so the trimming below cannot run out of
    // range.
    if (IsBlank(text)) return std::nullopt;
    text.remove_prefix(text.find_first_not_of(WHITE_SPACE));
    text = text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1);
    // from_chars takes a minus but no plus. "+-5" keeps its plus and is therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    int number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // Refuses overflow, and trailing characters as in "12a".
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return number;
}

}  // namespace GameWaterSort

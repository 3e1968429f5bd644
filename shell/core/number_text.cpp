/*
 * Converts integers to and from their stored text. One template parses both widths, and lists are
 * split at commas and parsed piece by piece; a failure gives no value at all, never a partial one.
 */
#include "shell/core/number_text.h"

#include <charconv>

#include <fmt/format.h>

namespace {

template <class Integer>
std::optional<Integer> ParseWhole(std::string_view text) {
    Integer value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12a" yields 12 but stops before the end, so it is refused; empty text and overflow set the
    // error.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::optional<std::vector<int>> ParseIntList(std::string_view text) {
    std::vector<int> numbers;
    // Needed because SplitText turns empty text into one empty piece, which ParseInt refuses.
    if (text.empty()) return numbers;
    for (const std::string_view piece : SplitText(text, ",")) {
        const std::optional<int> number = ParseInt(piece);
        // One bad piece rejects the whole list, as in "1,,2".
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::string JoinInts(const std::vector<int>& numbers) {
    return fmt::format("{}", fmt::join(numbers, ","));
}

std::vector<std::string_view> SplitText(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    while (true) {
        const std::size_t end = text.find_first_of(separators);
        // Without a further separator this takes the whole rest. The result has one piece more
        // than there are separators: "a,,b" gives "a", "" and "b".
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

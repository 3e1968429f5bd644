#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text forms of stored numbers. Parsing is strict: decimal digits after an optional minus sign,
// with no blanks, and within the type's range.

std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
/// Integers joined by commas; the empty text is the empty list.
std::optional<std::vector<int>> ParseIntList(std::string_view text);
std::string JoinInts(const std::vector<int>& numbers);

/// The pieces between any of `separators`, empty ones included. They point into `text`.
std::vector<std::string_view> SplitText(std::string_view text, std::string_view separators);

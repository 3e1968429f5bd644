#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "shell/core/count_map.h"
#include "shell/core/number_text.h"
#include "shell/core/saturating.h"

/// From `low` to `high`, both included.
struct IntRange {
    int low = std::numeric_limits<int>::min();
    int high = std::numeric_limits<int>::max();

    constexpr bool Contains(std::int64_t value) const { return value >= low && value <= high; }
};

/// Checked access to the running app's store. An absent key reads as its default. So does a value
/// of the wrong type, one that does not parse and one that is impossible; those are logged, and
/// stay in the store until the key is next written.
namespace Stored {

inline constexpr IntRange ANY_INT{};
/// Balances, scores and counters. They may stand at the very top, so add to them with `SaturatingAdd`.
inline constexpr IntRange NOT_NEGATIVE{.low = 0};
/// Revives and the like within one game: small enough to be summed, or multiplied by a price.
inline constexpr IntRange USES_IN_A_GAME{0, 1'000'000};

/// Logs that the value of `key` cannot be used.
void ReportDamage(const std::string& key);

int ReadInt(const std::string& key, int fallback, IntRange range);
/// Not negative, and 0 by default.
int ReadCount(const std::string& key);
/// Adds 1 to a count, which stops at the top of its range.
void Increment(const std::string& key);

/// A float from 0 to `highest`, and 0 by default.
float ReadAmount(const std::string& key, float highest);

/// True for 1.
bool ReadFlag(const std::string& key);
void WriteFlag(const std::string& key, bool value);

/// Nothing when the key holds a number.
std::optional<std::string> TryReadText(const std::string& key, const std::string& fallback = "");

/// Nothing when the text is damaged or its length is no multiple of `groupSize`, so that a damaged
/// saved game differs from an empty one.
std::optional<std::vector<int>> TryReadList(const std::string& key, std::size_t groupSize = 1);
std::vector<int> ReadList(const std::string& key, IntRange range, const std::vector<int>& fallback = {});
void WriteList(const std::string& key, const std::vector<int>& list);
/// Appends a value that `list` lacks, stores the whole list and returns true.
bool AppendIfAbsent(const std::string& key, std::vector<int>& list, int value);

/// A list of key and count pairs, in which no key comes twice. Nothing when it is damaged.
std::optional<CountMap> TryReadPairs(const std::string& key, IntRange keys, IntRange counts);
void WritePairs(const std::string& key, const CountMap& pairs);

/// A `GameUtils` time stamp in seconds, kept as text: 0 by default, and never after the year 9999.
/// Its distance from the present need not fit an `int`.
std::int64_t ReadTimeStamp(const std::string& key);
void WriteTimeStamp(const std::string& key, std::int64_t seconds);

}  // namespace Stored

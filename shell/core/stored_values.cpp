/*
 * Turns raw entries of the key-value store into checked values, and writes values back in the form
 * the readers expect. A read settles the type in `TryRead`, then tests the range or shape, and
 * falls back to a default or to nothing. Lists, pairs and time stamps are kept as text and parsed
 * when read; flags and counts are integers. Nothing is cached here, so a reader sees what the
 * store holds at that moment.
 */
#include "shell/core/stored_values.h"

#include <algorithm>
#include <variant>

#include "engine/host/key_value_store.h"
#include "engine/host/log.h"

namespace Stored {
namespace {

/// 9999-12-31 23:59:59.
constexpr std::int64_t LAST_TIME_STAMP = 315'537'897'599;

/// Nothing when the key holds another type than `T`.
template <class T>
std::optional<T> TryRead(const std::string& key, const T& fallback) {
    // An absent key becomes a variant that holds the fallback, so it passes the type test below
    // and is not reported as damage.
    const StoredValue stored = Store().Find(key).value_or(fallback);
    if (const T* value = std::get_if<T>(&stored)) return *value;
    ReportDamage(key);
    return std::nullopt;
}

}  // namespace

void ReportDamage(const std::string& key) {
    LogError("Ignoring the damaged stored value of " + key);
}

int ReadInt(const std::string& key, int fallback, IntRange range) {
    const std::int64_t value = TryRead<std::int64_t>(key, fallback).value_or(fallback);
    // The fallback is accepted even when it lies outside `range`. Either way the value fits an
    // `int`, so the cast loses nothing.
    if (value == fallback || range.Contains(value)) return static_cast<int>(value);
    ReportDamage(key);
    return fallback;
}

int ReadCount(const std::string& key) {
    return ReadInt(key, 0, NOT_NEGATIVE);
}

void Increment(const std::string& key) {
    Store().SetInt(key, SaturatingAdd(ReadCount(key), 1));
}

float ReadAmount(const std::string& key, float highest) {
    const float value = TryRead(key, 0.0F).value_or(0.0F);
    // A NaN fails both comparisons, so it too is reported and read as 0.
    if (value >= 0 && value <= highest) return value;
    ReportDamage(key);
    return 0;
}

bool ReadFlag(const std::string& key) {
    return ReadInt(key, 0, {0, 1}) == 1;
}

void WriteFlag(const std::string& key, bool value) {
    Store().SetInt(key, value ? 1 : 0);
}

std::optional<std::string> TryReadText(const std::string& key, const std::string& fallback) {
    return TryRead(key, fallback);
}

std::optional<std::vector<int>> TryReadList(const std::string& key, std::size_t groupSize) {
    const std::optional<std::string> text = TryReadText(key);
    if (!text) return std::nullopt;
    std::optional<std::vector<int>> list = ParseIntList(*text);
    // `groupSize` must not be 0. An empty list passes for any other size, while 7 integers in
    // groups of 3 leave 1 over and are refused.
    if (list && list->size() % groupSize == 0) return list;
    ReportDamage(key);
    return std::nullopt;
}

std::vector<int> ReadList(const std::string& key, IntRange range, const std::vector<int>& fallback) {
    if (!Store().Find(key)) return fallback;
    const std::optional<std::vector<int>> list = TryReadList(key);
    if (!list) return fallback;
    if (std::ranges::all_of(*list, [range](int value) { return range.Contains(value); })) return *list;
    ReportDamage(key);
    return fallback;
}

void WriteList(const std::string& key, const std::vector<int>& list) {
    Store().SetString(key, JoinInts(list));
}

bool AppendIfAbsent(const std::string& key, std::vector<int>& list, int value) {
    // `list` must be the caller's full copy of what `key` holds, because the write replaces the
    // whole stored text.
    if (std::ranges::find(list, value) != list.end()) return false;
    list.push_back(value);
    WriteList(key, list);
    return true;
}

std::optional<CountMap> TryReadPairs(const std::string& key, IntRange keys, IntRange counts) {
    const std::optional<std::vector<int>> list = TryReadList(key, 2);
    if (!list) return std::nullopt;
    CountMap pairs;
    for (std::size_t i = 0; i < list->size(); i += 2) {
        const int number = (*list)[i];
        const int count = (*list)[i + 1];
        // One bad pair discards the whole map: 5, 2, 5, 3 names 5 twice and yields nothing, rather
        // than a guess between 2 and 3.
        if (!keys.Contains(number) || !counts.Contains(count) || pairs.Contains(number)) {
            ReportDamage(key);
            return std::nullopt;
        }
        pairs.Set(number, count);
    }
    return pairs;
}

void WritePairs(const std::string& key, const CountMap& pairs) {
    std::vector<int> list;
    for (const auto& [number, count] : pairs.Entries()) {
        list.insert(list.end(), {number, count});
    }
    WriteList(key, list);
}

std::int64_t ReadTimeStamp(const std::string& key) {
    // A value of the wrong type was reported in `TryRead`; putting "0" in its place parses cleanly
    // and avoids a second report.
    const std::optional<std::int64_t> seconds = ParseInt64(TryReadText(key, "0").value_or("0"));
    if (seconds && *seconds >= 0 && *seconds <= LAST_TIME_STAMP) return *seconds;
    ReportDamage(key);
    return 0;
}

void WriteTimeStamp(const std::string& key, std::int64_t seconds) {
    Store().SetString(key, std::to_string(seconds));
}

}  // namespace Stored

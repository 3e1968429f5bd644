#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

/// A count for each of some numbers, kept in the order in which the numbers were first added.
class CountMap {
public:
    using Entry = std::pair<int, int>;

    CountMap() = default;
    CountMap(std::initializer_list<Entry> initial);

    bool Contains(int key) const;
    /// 0 for a key that was never added.
    int Get(int key) const;
    void Set(int key, int count) { Slot(key) = count; }
    /// Saturates.
    void Add(int key, int count);

    /// Pairs of key and count.
    const std::vector<Entry>& Entries() const { return entries; }
    bool operator==(const CountMap&) const = default;

private:
    int& Slot(int key);

    std::vector<Entry> entries;
};

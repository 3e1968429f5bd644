/*
 * Keeps counts in a flat list that is searched from the front, so a lookup takes linear time; Set
 * and Add both reach their entry through Slot.
 */
#include "shell/core/count_map.h"

#include <algorithm>

#include "shell/core/saturating.h"

// A key listed twice keeps its first place and takes its last count.
CountMap::CountMap(std::initializer_list<Entry> initial) {
    for (const auto& [key, count] : initial) {
        Set(key, count);
    }
}

bool CountMap::Contains(int key) const {
    return std::ranges::find(entries, key, &Entry::first) != entries.end();
}

int CountMap::Get(int key) const {
    const auto found = std::ranges::find(entries, key, &Entry::first);
    return found == entries.end() ? 0 : found->second;
}

void CountMap::Add(int key, int count) {
    int& total = Slot(key);
    total = SaturatingAdd(total, count);
}

// Appends a zero entry for a new key. The reference points into the vector, so use it before
// another key is added.
int& CountMap::Slot(int key) {
    const auto found = std::ranges::find(entries, key, &Entry::first);
    return found == entries.end() ? entries.emplace_back(key, 0).second : found->second;
}

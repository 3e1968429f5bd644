/*
 * Keeps all values in one map for reading, and gathers changed ones in a second map until a commit
 * hands them to the backend. Without a backend the second map stays empty, so Commit returns
 * before it would use the null pointer.
 */
#include "engine/host/key_value_store.h"

#include <utility>

#include "engine/engine.h"
#include "engine/host/log.h"

namespace {

// Null for an absent key or another type; nothing is converted, so a stored integer does not read
// as a float.
template <class T>
const T* FindAs(const StoredValues& values, const std::string& key) {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace

KeyValueStore::KeyValueStore(StoreBackend& backend) : backend(&backend), values(backend.Load()) {}

int KeyValueStore::GetInt(const std::string& key, int fallback) const {
    const auto* value = FindAs<std::int64_t>(values, key);
    // A stored 3000000000 gives the fallback instead of a wrapped number.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float KeyValueStore::GetFloat(const std::string& key, float fallback) const {
    const auto* value = FindAs<float>(values, key);
    return value ? *value : fallback;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) const {
    const auto* value = FindAs<std::string>(values, key);
    return value ? *value : fallback;
}

std::optional<StoredValue> KeyValueStore::Find(const std::string& key) const {
    const auto entry = values.find(key);
    if (entry == values.end()) return std::nullopt;
    return entry->second;
}

void KeyValueStore::Set(const std::string& key, StoredValue value) {
    const auto [entry, isNew] = values.try_emplace(key);
    // A new entry starts as integer 0, so without isNew a first write of 0 would never reach the
    // backend.
    if (!isNew && entry->second == value) return;
    if (backend) uncommitted[key] = value;
    entry->second = std::move(value);
}

void KeyValueStore::Commit() {
    if (uncommitted.empty()) return;
    const auto failure = backend->Commit(uncommitted);
    if (!failure) {
        uncommitted.clear();
    } else if (!failureReported) {
        LogError("Cannot save, and will keep trying: " + *failure);
    }
    // A success resets this, so the next run of failures is logged again.
    failureReported = failure.has_value();
}

void KeyValueStore::Checkpoint() {
    Commit();
    if (backend) backend->Checkpoint();
}

KeyValueStore& Store() {
    return Engine::Current().Host().store;
}

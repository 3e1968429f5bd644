#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

using StoredValue = std::variant<std::int64_t, float, std::string>;
using StoredValues = std::map<std::string, StoredValue>;

/// Where a store's values last between launches.
class StoreBackend {
public:
    virtual ~StoreBackend() = default;

    virtual StoredValues Load() = 0;
    /// Writes all of `changes` or none. Returns the reason when it fails.
    virtual std::optional<std::string> Commit(const StoredValues& changes) = 0;
    /// Makes what has been committed proof against a power cut.
    virtual void Checkpoint() = 0;
};

/// One flat namespace of integers, floats and texts. A write is visible at once, and reaches the
/// backend with the next `Commit`. A key that is absent, holds another type or holds a number
/// that the asked type cannot represent reads as the default.
class KeyValueStore {
public:
    /// A store that lives in memory only.
    KeyValueStore() = default;
    /// `backend` must outlive the store.
    explicit KeyValueStore(StoreBackend& backend);

    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    std::optional<StoredValue> Find(const std::string& key) const;
    const StoredValues& Values() const { return values; }

    void SetInt(const std::string& key, int value) { Set(key, std::int64_t{value}); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void Set(const std::string& key, StoredValue value);

    /// Hands all writes since the last good commit to the backend as one transaction. A failure is
    /// logged once, and its values are kept for the next call.
    void Commit();
    /// Commits, then asks the backend to make it durable.
    void Checkpoint();

private:
    StoreBackend* backend = nullptr;
    StoredValues values;
    StoredValues uncommitted;
    bool failureReported = false;
};

/// The running app's store.
KeyValueStore& Store();

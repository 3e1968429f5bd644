#pragma once

#include <string>
#include <vector>

/// One key of the store.
struct StoredKey {
    enum class Form {
        NUMBER,
        /// A best score or a level: a number that never falls.
        RECORD,
        FLOAT,
        TEXT,
    };

    std::string name;
    Form form;
    /// For a part of a saved game, the key of that game's game-over flag; else empty.
    std::string savedGame{};
};

inline constexpr const char* COINS_KEY = "KEY_GOODS_COIN";
inline constexpr const char* WATER_LEVEL_KEY = "KEY_WATER_MAX_COMPLETE_LEVEL";

/// Every key that the app writes. A `Watchdog` reports one that is missing here.
std::vector<StoredKey> AllStoredKeys();

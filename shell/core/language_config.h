/*
 * A compile-time table that pairs language codes with display names; its views refer to literals,
 * so they stay valid throughout the run.
 */
#pragma once

#include <array>
#include <string_view>

namespace LanguageConfig {

struct Language {
    std::string_view code;
    std::string_view displayName;
};

inline constexpr std::array<Language, 8> LAN_LIST{{
    {"en", "English"},
    {"es", "Espanhol"},
    {"pt", "Português"},
    {"ja", "日本語"},
    {"ko", "한국어"},
    {"zh-hans", "简体中文"},
    {"zh-hant", "繁體中文"},
    {"ar", "árabe"},
}};

}  // namespace LanguageConfig

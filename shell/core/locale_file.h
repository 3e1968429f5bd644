#pragma once

#include <map>
#include <string>
#include <string_view>

using LocaleTexts = std::map<std::string, std::string>;

/// Reads lines of the form `key = value`. Blanks around both, and double quotes around the value,
/// are dropped; a value ends at the next "=". A line without a key or a value, and one that repeats
/// a key, is logged and skipped.
LocaleTexts ParseLocaleFile(std::string_view text);

#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The standard alphabet, padded with "=", on one line.
std::string EncodeBase64(std::string_view bytes);
/// Nothing for a text that is not in that form.
std::optional<std::string> DecodeBase64(std::string_view text);

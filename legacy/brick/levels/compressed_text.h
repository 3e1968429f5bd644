#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A level's text as its file holds it: the text's length in 4 bytes, lowest first, then the text in
// gzip form, all in base64. Both functions throw `LevelError`.

/// Hundreds of times the text of a full board. It bounds what a damaged value can make us allocate.
inline constexpr std::size_t LONGEST_LEVEL_TEXT = std::size_t{1} << 20U;

std::string CompressText(std::string_view text);
std::string DecompressText(std::string_view value);

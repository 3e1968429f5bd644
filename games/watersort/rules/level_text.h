#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace GameWaterSort {

/// Every piece, the empty ones too; an empty text is one empty piece.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);
bool IsBlank(std::string_view text);
/// A decimal integer, with a sign and white space around it allowed.
std::optional<int> ReadDecimal(std::string_view text);

}  // namespace GameWaterSort

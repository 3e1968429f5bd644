#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

struct StyledCharacter {
    char32_t character = 0;
    float size = 0;
    /// Nothing for the label's own colour.
    std::optional<Rgba> color{};
    bool bold = false;
};

/// Decodes UTF-8 and applies the size, colour and bold tags. What is not such a tag stays as text.
std::vector<StyledCharacter> ParseRichText(std::string_view text, float fontSize);

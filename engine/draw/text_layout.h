#pragma once

#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/draw/rich_text.h"

class FontMetrics;

enum class TextAlign { LEFT, CENTRE, RIGHT };

struct TextFormat {
    float fontSize = 0;
    TextAlign align = TextAlign::CENTRE;
    bool wrap = false;
    /// Leaves room for a square icon before the first line.
    bool hasIcon = false;
};

struct PlacedGlyph : StyledCharacter {
    /// On the baseline.
    Vec2 pen;
};

struct TextLayout {
    Rect box;
    /// Without the blanks.
    std::vector<PlacedGlyph> glyphs{};
    Rect icon{};
};

/// Sets rich text in a box, shrunk as far as it must be to fit. A side of 0 sets no limit.
TextLayout LayOutText(std::string_view text, const TextFormat& format, Rect box, FontMetrics& font);

/*
 * Breaks styled characters into lines at full size, finds one scale for them all, and only then
 * places the glyphs in the box. BreakLines knows nothing of alignment or the final scale;
 * LayOutText applies both in its last pass. With wrapping, the breaks and the scale depend on each
 * other, so LayOutText breaks and measures in turns. There is at least one line, even without
 * characters, and the helpers rely on that when they take the first or last.
 */
#include "engine/draw/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/draw/backend.h"

namespace {

// As fractions of the font size.
constexpr float CAPITAL_HEIGHT = 0.7F;
constexpr float LINE_PITCH = 1.25F;
constexpr float ICON_SIZE = 1.15F;
constexpr float ICON_GAP = 0.2F;

// Stays infinite when divided by a trial scale, so such text breaks at newlines alone.
constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

/// Glyphs at their full size, with pens measured from the line's start.
struct Line {
    std::vector<PlacedGlyph> glyphs{};
    // Ends with the last word, without trailing blanks; the first line's includes the icon's room.
    float width = 0;
    float size = 0;
};

std::vector<Line> BreakLines(const std::vector<StyledCharacter>& text, const TextFormat& format,
                             float maxWidth, FontMetrics& font) {
    // Starting from the format's size gives a line without glyphs its height, and keeps small
    // glyphs from lowering a line.
    const Line emptyLine{.size = format.fontSize};
    std::vector<Line> lines{emptyLine};
    float pen = format.hasIcon ? (ICON_SIZE + ICON_GAP) * format.fontSize : 0;
    lines.back().width = pen;

    for (std::size_t index = 0; index < text.size();) {
        if (text[index].character == U'\n') {
            lines.push_back(emptyLine);
            pen = 0;
            ++index;
            continue;
        }
        if (text[index].character == U' ') {
            if (pen > 0) pen += font.Advance(U' ') * text[index].size;
            ++index;
            continue;
        }

        Line word;
        for (; index < text.size() && text[index].character != U' ' && text[index].character != U'\n';
             ++index) {
            const StyledCharacter& next = text[index];
            if (!word.glyphs.empty()) {
                word.width += font.Kerning(word.glyphs.back().character, next.character) * next.size;
            }
            word.glyphs.push_back({next, {word.width, 0}});
            word.width += font.Advance(next.character) * next.size;
        }
        // A word is never split: one that is too wide gets its own line, or stays beside the icon,
        // and is left for LargestScale to shrink.
        if (pen + word.width > maxWidth && !lines.back().glyphs.empty()) {
            lines.push_back(emptyLine);
            pen = 0;
        }
        Line& line = lines.back();
        for (PlacedGlyph glyph : word.glyphs) {
            glyph.pen.x += pen;
            line.size = std::max(line.size, glyph.size);
            line.glyphs.push_back(glyph);
        }
        pen += word.width;
        line.width = pen;
    }
    return lines;
}

/// From the top of the first line's capitals to the last line's baseline.
float CapitalsHeight(const std::vector<Line>& lines) {
    // The first line counts only its capitals: two lines of size 20 give -11 + 25 + 25 = 39, which
    // is 14 + 25.
    float height = (CAPITAL_HEIGHT - LINE_PITCH) * lines.front().size;
    for (const Line& line : lines) {
        height += LINE_PITCH * line.size;
    }
    return height;
}

float LargestScale(const std::vector<Line>& lines, Rect box) {
    const float width = std::ranges::max(lines, {}, &Line::width).width;
    const float height = CapitalsHeight(lines) + (1 - CAPITAL_HEIGHT) * lines.back().size;
    float scale = 1;
    if (box.width > 0 && width > box.width) scale = box.width / width;
    // Text of 200 by 50 in a box of 100 by 20 first gets 0.5; its height is then 25, still over
    // 20, so 0.4 replaces it.
    if (box.height > 0 && height * scale > box.height) scale = box.height / height;
    return scale;
}

float LineStart(TextAlign align, Rect box, float lineWidth) {
    if (align == TextAlign::LEFT) return box.x;
    return align == TextAlign::RIGHT ? box.Right() - lineWidth : box.Centre().x - lineWidth / 2;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format, Rect box, FontMetrics& font) {
    constexpr float SHRINK_STEP = 0.95F;
    const std::vector<StyledCharacter> characters = ParseRichText(text, format.fontSize);
    const float wrapWidth = format.wrap && box.width > 0 ? box.width : UNLIMITED;

    // Smaller text wraps differently, so it is set anew at each step down.
    std::vector<Line> lines = BreakLines(characters, format, wrapWidth, font);
    for (float tried = 1; format.wrap && LargestScale(lines, box) < tried;) {
        tried *= SHRINK_STEP;
        // Full-size text is broken at a wider limit instead of being shrunk first: a width of 100
        // tried at 0.95 breaks at about 105.
        lines = BreakLines(characters, format, wrapWidth / tried, font);
    }
    const float scale = LargestScale(lines, box);

    TextLayout layout{box};
    // Here y grows upwards. The baseline starts at the top of the capitals and falls by the
    // amounts that CapitalsHeight added up.
    float baseline = box.Centre().y + CapitalsHeight(lines) * scale / 2;
    for (const Line& line : lines) {
        const bool isFirst = &line == &lines.front();
        const float size = line.size * scale;
        const float start = LineStart(format.align, box, line.width * scale);
        baseline -= (isFirst ? CAPITAL_HEIGHT : LINE_PITCH) * size;
        if (isFirst) {
            const float side = ICON_SIZE * format.fontSize * scale;
            // Set even without hasIcon, when no room was kept for it.
            layout.icon =
                Rect::Around({start + side / 2, baseline + CAPITAL_HEIGHT * size / 2}, {side, side});
        }
        for (PlacedGlyph glyph : line.glyphs) {
            glyph.pen = {start + glyph.pen.x * scale, baseline};
            glyph.size *= scale;
            layout.glyphs.push_back(glyph);
        }
    }
    return layout;
}

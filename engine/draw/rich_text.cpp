/*
 * Splits a label's text into decoded characters, each with the style in force at its place. The
 * styles form a stack: an opening tag pushes a changed copy of the top, a closing tag pops it, and
 * a character copies the top.
 */
#include "engine/draw/rich_text.h"

#include <bit>
#include <charconv>

namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // Counts the leading ones: 0 for ASCII, 2 to 4 for the length of a longer sequence. Other
    // counts, and a sequence cut short by the end, use up one byte, so that parsing moves on.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length < 2 || length > 4 || length > text.size()) {
        text.remove_prefix(1);
        return length == 0 ? lead : REPLACEMENT_CHARACTER;
    }
    // Strips the length bits: 0xE2 has three ones, and the mask 0x0F leaves 2.
    char32_t character = lead & (0x7FU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        character = character << 6U | (static_cast<unsigned char>(byte) & 0x3FU);
    }
    text.remove_prefix(length);
    return character;
}

std::optional<unsigned> NumberAfter(std::string_view prefix, std::string_view tag, int base) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    unsigned number = 0;
    const char* end = tag.data() + tag.size();
    const auto [stop, error] = std::from_chars(tag.data() + prefix.size(), end, number, base);
    // The digits must reach the end of the tag, so `size=20px` stays as text.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

/// Opens or closes a style. False when `tag` is none of ours.
bool ApplyTag(std::string_view tag, std::vector<StyledCharacter>& styles) {
    if (tag == "/b" || tag == "/size" || tag == "/color") {
        // The label's own style stays at the bottom, so `styles.back()` is there even after
        // surplus closing tags.
        if (styles.size() > 1) styles.pop_back();
        return true;
    }
    StyledCharacter style = styles.back();
    if (tag == "b") {
        style.bold = true;
    } else if (const auto size = NumberAfter("size=", tag, 10)) {
        style.size = static_cast<float>(*size);
    } else if (const auto rgb = NumberAfter("color=#", tag, 16)) {
        style.color = Rgba::FromHex(*rgb);
    } else {
        return false;
    }
    styles.push_back(style);
    return true;
}

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, float fontSize) {
    std::vector<StyledCharacter> characters;
    std::vector<StyledCharacter> styles{{.size = fontSize}};
    while (!text.empty()) {
        const auto tagEnd = text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (tagEnd != std::string_view::npos && ApplyTag(text.substr(1, tagEnd - 1), styles)) {
            text.remove_prefix(tagEnd + 1);
        } else {
            // Of an unknown tag this takes only the opening bracket; the rest is read again and
            // may hold a tag.
            characters.push_back(styles.back());
            characters.back().character = TakeCharacter(text);
        }
    }
    return characters;
}

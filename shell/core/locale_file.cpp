/*
 * Cuts a locale text into lines and each line at its equals signs, then stores the first two
 * non-empty pieces as key and value. A bad line is logged and does not stop the rest.
 */
#include "shell/core/locale_file.h"

#include <vector>

#include "engine/host/log.h"
#include "shell/core/number_text.h"

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::string_view BLANKS = " \t\v\f";

std::string_view Trim(std::string_view text, std::string_view unwanted) {
    const std::size_t first = text.find_first_not_of(unwanted);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(unwanted) - first + 1);
}

bool AddEntry(LocaleTexts& texts, std::string_view line) {
    std::vector<std::string_view> pieces = SplitText(line, "=");
    // Dropping empty pieces makes "a==b" read the same as "a=b".
    std::erase(pieces, std::string_view{});
    if (pieces.size() < 2) return false;
    const std::string_view key = Trim(pieces[0], BLANKS);
    // Blanks go before quotes, so blanks inside the quotes survive: the value in `k = " Hi "`
    // keeps a space on each side.
    const std::string_view value = Trim(Trim(pieces[1], BLANKS), "\"");
    // A repeated key is refused by emplace, so the first text wins.
    return !key.empty() && !value.empty() && texts.emplace(key, value).second;
}

}  // namespace

LocaleTexts ParseLocaleFile(std::string_view text) {
    // Left in place, the mark would become part of the first key.
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
    LocaleTexts texts;
    for (const std::string_view line : SplitText(text, "\r\n")) {
        // A CR LF pair leaves an empty piece between its two characters, which is skipped without
        // a log entry.
        if (line.empty() || AddEntry(texts, line)) continue;
        LogError("Skipping a malformed locale line: " + std::string(line));
    }
    return texts;
}

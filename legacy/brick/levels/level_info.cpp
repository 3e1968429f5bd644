/*
 * Converts between a level text and a `LevelInfo`, and counts the bricks to crush. Parsing checks
 * the text's shape, not its ranges, so an unknown brick type or a negative count gets through.
 */
#include "legacy/brick/levels/level_info.h"

#include <utility>

#include <fmt/core.h>

#include "legacy/brick/levels/level_error.h"
#include "legacy/brick/model/brick_type.h"
#include "shell/core/number_text.h"

namespace {

constexpr std::size_t FIELD_COUNT = 3;
constexpr std::size_t TYPE_OFFSET = 2;

}  // namespace

LevelInfo LevelInfo::Parse(std::string_view text) {
    const std::vector<std::string_view> fields = SplitText(text, ";");
    if (fields.size() != FIELD_COUNT) throw LevelError("the level text does not have three fields");
    const std::optional<int> level = ParseInt(fields[0]);
    const std::optional<int> ballCount = ParseInt(fields[1]);
    std::optional<std::vector<int>> content = ParseIntList(fields[2]);
    if (!level || !ballCount || !content)
        throw LevelError("the level text holds something that is no integer");
    // The list is flat, and `GetBrickCount` steps through it in whole bricks; seven numbers, for
    // example, are refused.
    if (content->size() % NUMBERS_PER_BRICK != 0) throw LevelError("the level text ends within a brick");
    return {*level, *ballCount, std::move(*content)};
}

std::string LevelInfo::ToString() const {
    return fmt::format("{};{};{}", level, ballCount, JoinInts(content));
}

int LevelInfo::GetBrickCount() const {
    int count = 0;
    // Visits the types at 2, 7, 12 and so on. For 5,5,1,100,0,6,5,21,1,0 the count is 1, since
    // type 21 is a power-up.
    for (std::size_t i = TYPE_OFFSET; i < content.size(); i += NUMBERS_PER_BRICK) {
        if (IsCrushable(static_cast<BrickType>(content[i]))) ++count;
    }
    return count;
}

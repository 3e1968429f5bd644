/*
 * Turns the program's arguments into `PlaytestOptions`, and throws at the first one that is
 * unknown, lacks its value or is out of range. Options may come in any order; what is not given
 * keeps its default, and of a repeated option the last one counts.
 */
#include "tools/playtest/options.h"

#include "tools/playtest/words.h"

namespace {

constexpr int SHORTEST_SIDE = 16;
constexpr int LONGEST_SIDE = 8192;

float ParseSide(std::string_view word) {
    const int side = ParseNumber<int>(word);
    if (side < SHORTEST_SIDE || side > LONGEST_SIDE)
        throw PlaytestError("no screen has a side of that length");
    return static_cast<float>(side);
}

Vec2 ParseScreen(std::string_view word) {
    const std::size_t cross = word.find('x');
    if (cross == std::string_view::npos) throw PlaytestError("a screen is given as WxH");
    return {ParseSide(word.substr(0, cross)), ParseSide(word.substr(cross + 1))};
}

}  // namespace

PlaytestOptions ParseOptions(const std::vector<std::string>& arguments) {
    PlaytestOptions options;
    // The loop has no step of its own: `next` passes the name here, and passes a value only when a
    // branch calls `value`.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& name = *next++;
        const auto value = [&]() -> const std::string& {
            // An empty word counts as missing, so an empty `--data` is refused instead of quietly
            // choosing the store in memory.
            if (next == arguments.end() || next->empty()) throw PlaytestError(name + " needs a value");
            return *next++;
        };
        if (name == "--data") {
            options.dataFolder = value();
        } else if (name == "--seed") {
            options.seed = ParseNumber<std::uint64_t>(value());
        } else if (name == "--screen") {
            options.screenPixels = ParseScreen(value());
        } else if (name == "--window") {
            options.window = true;
        } else {
            throw PlaytestError("unknown option " + name);
        }
    }
    return options;
}

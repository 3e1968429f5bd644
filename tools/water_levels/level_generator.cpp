#include "tools/water_levels/level_generator.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <unordered_set>
#include <vector>

#include <fmt/format.h>

#include "engine/host/random.h"
#include "games/watersort/rules/bottle_layout.h"
#include "games/watersort/rules/game_solver.h"
#include "games/watersort/rules/pour_rules.h"
#include "games/watersort/rules/water_config.h"
#include "games/watersort/rules/water_level_config.h"

namespace GameWaterSort {
namespace {

/// Another seed gives players other levels under the numbers they know.
constexpr std::uint64_t SEED = 4000;

/// Made by hand, to be solved by exactly the guide's taps.
constexpr std::array GUIDE_LEVELS{
    "1,4,2;B,B,-1,-1,B,B,-1,-1",
    "2,4,3;A,A,B,B,B,B,A,A",
    "3,4,5;C,C,B,A,C,C,B,A,B,B,A,A",
};

constexpr int CAPACITY = WaterConfig::MAX_HEIGHT;
constexpr int PALETTE_SIZE = WaterThemeConfig::WATER_COLORS_ARRAY.size();

constexpr int FEWEST_COLORS = 3;
/// The level at which each further colour first appears.
constexpr std::array NEW_COLOR_LEVELS{7, 12, 18, 26, 36, 48, 61, 75, 90, 106};
constexpr int RAMP_END = 110;
/// After the ramp most levels are large, with a smaller one between them for breath.
constexpr std::array LATER_COLOR_COUNTS{7, 8, 9, 9, 10, 10, 11, 11, 11, 12, 12, 12, 13, 13};
constexpr int SPARE_BOTTLES = 2;
static_assert(LATER_COLOR_COUNTS.back() + SPARE_BOTTLES < BottleLayout::MAX_BOTTLES,
              "the extra bottle must fit");

constexpr int FIRST_BONUS_LEVEL = 15;
constexpr int BONUS_INTERVAL = 10;
/// With one spare bottle a level is far harder, so a bonus level has fewer colours than its neighbours.
constexpr int BONUS_RELIEF = 2;
constexpr std::array LATER_BONUS_COLOR_COUNTS{5, 6, 6, 7, 7, 8, 8, 9};

/// The palette's first colours are the easiest to tell apart, so small levels stay among them.
constexpr int COLOR_CHOICE = 2;

/// A deal with fewer runs than this is half sorted already.
constexpr int FEWEST_RUNS_PER_COLOR = 3;

struct Recipe {
    int colors;
    int spareBottles;
};

int CountRuns(const SortLevelInfo& info) {
    int runs = 0;
    for (int index = 0; index < info.bottleCount; ++index) {
        runs += static_cast<int>(RunsOf(info.UnitsOf(index)).size());
    }
    return runs;
}

class Generator {
public:
    std::string NextLine(int level) {
        if (level <= std::ssize(GUIDE_LEVELS)) {
            std::string line = GUIDE_LEVELS.at(static_cast<std::size_t>(level - 1));
            seen.insert(GameSolver::GameState(SortLevelInfo(level, line)).Key());
            return line;
        }
        const Recipe recipe = RecipeFor(level);
        while (true) {
            std::string line =
                fmt::format("{},{},{};{}", level, CAPACITY, recipe.colors + recipe.spareBottles,
                            fmt::join(Deal(recipe.colors), ","));
            const SortLevelInfo info(level, line);
            if (CountRuns(info) >= FEWEST_RUNS_PER_COLOR * recipe.colors && Admit(info)) return line;
        }
    }

private:
    Recipe RecipeFor(int level) {
        const bool bonus = level >= FIRST_BONUS_LEVEL && (level - FIRST_BONUS_LEVEL) % BONUS_INTERVAL == 0;
        if (level <= RAMP_END) {
            const auto added = std::ranges::upper_bound(NEW_COLOR_LEVELS, level) - NEW_COLOR_LEVELS.begin();
            const int colors = FEWEST_COLORS + static_cast<int>(added);
            return bonus ? Recipe{std::min(colors - BONUS_RELIEF, LATER_BONUS_COLOR_COUNTS.back()), 1}
                         : Recipe{colors, SPARE_BOTTLES};
        }
        return bonus ? Recipe{random.Pick(LATER_BONUS_COLOR_COUNTS), 1}
                     : Recipe{random.Pick(LATER_COLOR_COUNTS), SPARE_BOTTLES};
    }

    /// A bottleful of each of `colors` letters, shuffled.
    std::vector<char> Deal(int colors) {
        std::vector<char> letters(static_cast<std::size_t>(std::min(colors + COLOR_CHOICE, PALETTE_SIZE)));
        std::iota(letters.begin(), letters.end(), 'A');
        random.Shuffle(letters);
        letters.resize(static_cast<std::size_t>(colors));

        std::vector<char> units;
        for (const char letter : letters) {
            units.insert(units.end(), CAPACITY, letter);
        }
        random.Shuffle(units);
        return units;
    }

    bool Admit(const SortLevelInfo& info) {
        const GameSolver::GameState start(info);
        return std::ranges::none_of(start.allTubes, &GameSolver::TubeData::Solved) &&
               GameSolver::SolveLevel(info) && seen.insert(start.Key()).second;
    }

    Random random{SEED};
    std::unordered_set<std::u32string> seen;
};

}  // namespace

std::map<std::string, std::string> GenerateLevelFiles() {
    Generator generator;
    std::map<std::string, std::string> files;
    for (int level = 1; level <= WaterLevelConfig::TOTAL_LEVEL; ++level) {
        std::string& text = files[WaterLevelConfig::FileOf(level)];
        if (!text.empty()) text += '\n';
        text += generator.NextLine(level);
    }
    return files;
}

}  // namespace GameWaterSort

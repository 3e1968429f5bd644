/*
 * Searches for a solution depth first, with a stack of its own instead of recursion. From each
 * position GetAllPossibleMoves lists the useful pours, ranked by promise; SolveLevel plays each on
 * a copy and drops the copy when its Key was met before. Each kept position points to its parent,
 * and once a complete one is found, MovesUpTo follows these links back to collect the moves.
 */
#include "games/watersort/rules/game_solver.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/host/log.h"

namespace GameWaterSort::GameSolver {
namespace {

/// How promising a move is. Of two ways to join the same units, pouring the smaller part ranks higher.
enum Priority {
    SPLITS_RUN = -2,
    FINISHES_WITH_LARGER_PART = -1,
    JOINS_LARGER_PART = 0,
    MOVES_WHOLE_RUN = 1,
    ADDS_TO_ONE_COLOR = 2,
    JOINS_SMALLER_PART = 4,
    FINISHES_WITH_SMALLER_PART = 5,
};

// Expects a pour that CheckMoveHeight allows. At capacity 4, 1 unit onto 3 of its colour finishes
// the bottle with the smaller part and ranks 5, while 3 units onto 1 finish it with the larger
// part and rank -1.
Priority Rank(const TubeData& source, const TubeData& dest, int units) {
    const bool smallerPart = units <= dest.Units();
    if (dest.GetTopColorHeight() + units == dest.tubeCapacity) {
        return smallerPart ? FINISHES_WITH_SMALLER_PART : FINISHES_WITH_LARGER_PART;
    }
    // An empty bottle is not MonoColor either, so a pour into it ends here, as MOVES_WHOLE_RUN.
    if (!dest.MonoColor()) return units == source.GetTopColorHeight() ? MOVES_WHOLE_RUN : SPLITS_RUN;
    if (!source.MonoColor()) return ADDS_TO_ONE_COLOR;
    return smallerPart ? JOINS_SMALLER_PART : JOINS_LARGER_PART;
}

std::vector<MoveDef> MovesUpTo(const GameState& last) {
    std::vector<MoveDef> moves;
    // The starting position has no parent and no move that led to it, so the walk stops before
    // recording one. A level that is complete from the start gives an empty list.
    for (const GameState* state = &last; state->parentState; state = state->parentState) {
        moves.push_back(state->moveBeforeState);
    }
    std::ranges::reverse(moves);
    return moves;
}

}  // namespace

TubeData::TubeData(std::vector<int> colors, int capacity, int pos)
    : colorInfos(std::move(colors)), tubeCapacity(capacity), posIndex(pos) {
    // Empty units are removed wherever they stand, so water above a gap moves down. Units() and
    // Key() rely on none being left.
    std::erase(colorInfos, EMPTY_UNIT);
}

int TubeData::GetTopColorHeight() const {
    // Counts from the top down to the first other colour: 3, 1, 1 gives 2. An empty bottle gives
    // 0.
    const auto below = std::find_if(colorInfos.rbegin(), colorInfos.rend(),
                                    [top = GetTopColor()](int color) { return color != top; });
    return static_cast<int>(below - colorInfos.rbegin());
}

void TubeData::Pop(int height) {
    // Clamped at 0, because a negative size would turn into a huge one in the cast.
    colorInfos.resize(static_cast<std::size_t>(std::max(0, Units() - height)));
}

// The capacity is not checked here; the height has to come from CheckMoveHeight, which limits it
// to the free space.
void TubeData::Put(int color, int height) {
    colorInfos.insert(colorInfos.end(), static_cast<std::size_t>(height), color);
}

std::string TubeData::ToString() const {
    std::vector<int> slots = colorInfos;
    slots.resize(static_cast<std::size_t>(tubeCapacity), EMPTY_UNIT);
    return fmt::format("{}", fmt::join(slots, ""));
}

std::string MoveDef::ToString() const {
    return fmt::format("{} -> {}, height: {}, color: {},priority: {}", sourceIndex, destIndex, height, color,
                       priority);
}

GameState::GameState(const SortLevelInfo& levelInfo) : capacity(levelInfo.capacity) {
    for (int index = 0; index < levelInfo.bottleCount; ++index) {
        allTubes.emplace_back(levelInfo.UnitsOf(index), capacity, index);
    }
}

bool GameState::IsGameComplete() const {
    // What cannot be a source is empty or solved, which is just what a finished level consists of.
    return std::ranges::none_of(allTubes, &TubeData::CanBeSource);
}

std::vector<MoveDef> GameState::GetAllPossibleMoves() const {
    std::vector<MoveDef> moves;
    for (const TubeData& source : allTubes) {
        if (!source.CanBeSource()) continue;
        for (const TubeData& dest : allTubes) {
            // Compares addresses, since two different bottles can hold the same colours.
            if (&dest == &source || !dest.CanBeDest()) continue;
            const int units = CheckMoveHeight(source, dest);
            if (units == 0) continue;
            moves.emplace_back(source.posIndex, dest.posIndex, source.GetTopColor(), units).priority =
                Rank(source, dest, units);
        }
    }
    // The stable sort keeps equal priorities in bottle order, so a level gives the same solution
    // each time.
    std::ranges::stable_sort(moves,
                             [](const MoveDef& a, const MoveDef& b) { return MovePriority(a, b) < 0; });
    return moves;
}

int GameState::CheckMoveHeight(const TubeData& source, const TubeData& dest) {
    // Pouring a bottle of one colour into an empty one would only swap the two, which leads to a
    // position with the same key.
    if (dest.IsEmpty()) return source.MonoColor() ? 0 : source.GetTopColorHeight();
    // A bottle of one colour that lacks a single unit stays where it is; the missing unit is to be
    // poured into it instead.
    if (source.GetTopColor() != dest.GetTopColor() || source.MissingOne()) return 0;
    return std::min(source.GetTopColorHeight(), dest.GetEmptySize());
}

void GameState::DoMove(const MoveDef& m) {
    moveBeforeState = m;
    Pop(m.sourceIndex, m.height);
    Put(m.destIndex, m.color, m.height);
}

void GameState::Pop(int bottleIndex, int height) {
    allTubes.at(static_cast<std::size_t>(bottleIndex)).Pop(height);
}

void GameState::Put(int bottleIndex, int color, int height) {
    allTubes.at(static_cast<std::size_t>(bottleIndex)).Put(color, height);
}

std::u32string GameState::Key() const {
    std::vector<const TubeData*> sorted;
    sorted.reserve(allTubes.size());
    for (const TubeData& tube : allTubes) {
        sorted.push_back(&tube);
    }
    // Sorting makes the order of the bottles irrelevant to the key. Only pointers are sorted,
    // because posIndex and the moves depend on the order in allTubes.
    std::ranges::sort(sorted, {}, &TubeData::colorInfos);

    std::u32string key;
    for (const TubeData* tube : sorted) {
        for (const int color : tube->colorInfos) {
            key += static_cast<char32_t>(color);
        }
        // Ends each bottle with a value that no bottle contains. Without it, the bottles 1, 2 | 3
        // and 1 | 2, 3 would give the same key.
        key += static_cast<char32_t>(EMPTY_UNIT);
    }
    return key;
}

std::string GameState::ToString() const {
    std::vector<std::string> texts(allTubes.size());
    std::ranges::transform(allTubes, texts.begin(), &TubeData::ToString);
    std::ranges::sort(texts);
    return fmt::format("{}", fmt::join(texts, ","));
}

std::string GameState::GetPrintStr() const {
    std::string text;
    for (const TubeData& tube : allTubes) {
        text += fmt::format("{}: {}\n", tube.posIndex, fmt::join(tube.colorInfos, " "));
    }
    return text;
}

void GameState::PrintState() const {
    LogDebug(GetPrintStr());
}

std::optional<std::vector<MoveDef>> SolveLevel(const SortLevelInfo& lvInfo) {
    // A deque, because the parent links must stay good while it grows.
    std::deque<GameState> reached{GameState(lvInfo)};
    std::unordered_set<std::u32string> visited{reached.front().Key()};
    std::vector<const GameState*> stack{&reached.front()};

    while (!stack.empty()) {
        // The stack holds only pointers, so the reference outlives the pop; the position itself
        // stays in `reached` until the search returns.
        const GameState& state = *stack.back();
        stack.pop_back();
        if (state.IsGameComplete()) return MovesUpTo(state);

        // The best move is pushed last, and so searched first.
        std::vector<MoveDef> moves = state.GetAllPossibleMoves();
        std::ranges::reverse(moves);
        for (const MoveDef& move : moves) {
            GameState next = state.DeepCopy();
            next.parentState = &state;
            next.DoMove(move);
            // A position is marked when it is first reached, not when it is searched, so it cannot
            // be stacked twice, and pours that undo each other cannot go round forever.
            if (visited.insert(next.Key()).second) stack.push_back(&reached.emplace_back(std::move(next)));
        }
    }
    // Every position that the listed moves can reach has been searched.
    return std::nullopt;
}

}  // namespace GameWaterSort::GameSolver

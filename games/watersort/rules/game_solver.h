#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/watersort/rules/sort_level_info.h"

/// A depth-first search for a way through a level, at the level's own capacity.
namespace GameWaterSort::GameSolver {

/// One bottle of a position.
struct TubeData {
    /// From the bottom up, without the empty units.
    std::vector<int> colorInfos;
    int tubeCapacity;
    int posIndex;

    TubeData(std::vector<int> colors, int capacity, int pos);

    int Units() const { return static_cast<int>(colorInfos.size()); }
    bool IsEmpty() const { return colorInfos.empty(); }
    bool IsFull() const { return Units() == tubeCapacity; }
    bool MonoColor() const { return !IsEmpty() && GetTopColorHeight() == Units(); }
    bool Solved() const { return IsFull() && MonoColor(); }
    bool MissingOne() const { return GetEmptySize() == 1 && MonoColor(); }
    bool CanBeSource() const { return !IsEmpty() && !Solved(); }
    bool CanBeDest() const { return !IsFull(); }
    int GetTopColor() const { return IsEmpty() ? EMPTY_UNIT : colorInfos.back(); }
    int GetTopColorHeight() const;
    int GetEmptySize() const { return tubeCapacity - Units(); }
    int GetMaxPouringHeight() const { return Solved() ? 0 : GetTopColorHeight(); }

    void Pop(int height);
    void Put(int color, int height);
    TubeData DeepCopy() const { return *this; }
    /// Every slot from the bottom up, without separators: "12-1-1".
    std::string ToString() const;
};

struct MoveDef {
    int sourceIndex = 0;
    int destIndex = 0;
    int color = 0;
    int height = 0;
    int priority = 0;

    MoveDef() = default;
    MoveDef(int f, int d, int c, int h) : sourceIndex(f), destIndex(d), color(c), height(h) {}

    std::string ToString() const;
};

/// One position of the search.
struct GameState {
    std::vector<TubeData> allTubes;
    int capacity;
    /// The position that this one was reached from; the search owns both.
    const GameState* parentState = nullptr;
    MoveDef moveBeforeState;

    explicit GameState(const SortLevelInfo& levelInfo);

    bool IsGameComplete() const;
    /// The moves worth trying, the most promising first.
    std::vector<MoveDef> GetAllPossibleMoves() const;
    /// The units that a pour would move; 0 also for a legal pour that leads nowhere.
    static int CheckMoveHeight(const TubeData& source, const TubeData& dest);
    /// Negative when `move1` is to be tried first.
    static int MovePriority(const MoveDef& move1, const MoveDef& move2) {
        return move2.priority - move1.priority;
    }

    void DoMove(const MoveDef& m);
    void Pop(int bottleIndex, int height);
    void Put(int bottleIndex, int color, int height);
    GameState DeepCopy() const { return *this; }

    /// Equal for two positions exactly when they differ at most in the order of their bottles.
    std::u32string Key() const;
    /// The bottles' texts, sorted. Two-digit colours run together in it, so it cannot serve as a key.
    std::string ToString() const;
    /// One line a bottle, in index order.
    std::string GetPrintStr() const;
    void PrintState() const;
};

/// The first solution found, in playing order; nothing when there is none.
std::optional<std::vector<MoveDef>> SolveLevel(const SortLevelInfo& lvInfo);

}  // namespace GameWaterSort::GameSolver

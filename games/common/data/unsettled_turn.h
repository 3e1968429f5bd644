#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/core/coords.h"

/// A turn that is stored before its chain has run: the saved board holds the move, and this the cells
/// that the chain has still to settle, so that a relaunch at any moment runs the chain again from that
/// board and comes to the same end. What the chain counts as it goes (the daily counts) is stored at
/// once, so the rerun must not count it again: `Count` tells which to skip.
///
/// Its keys end in the game's id. While no turn waits, there are no cells and nothing counted.
class UnsettledTurn {
public:
    explicit UnsettledTurn(const std::string& gameId);

    /// The cells in the order in which the chain takes them up; empty when no turn waits, and nothing
    /// when the list is damaged. Whether a tile stands on each is for the game to check.
    std::optional<std::vector<Coords>> GetUnsettledCells() const;
    /// A turn begins, from the board that is stored in the same frame. Nothing is counted yet.
    void SaveUnsettledCells(const std::vector<Coords>& cells);
    /// The chain runs again from the stored board, after those counts that it had already stored.
    void Resume();
    /// Asked at each count of the turn, in the chain's order: whether to count it now. It is stored as
    /// counted in the same frame, since the caller counts it now.
    bool Count();
    /// The turn has settled, and its end is stored in this frame.
    void Clear();

private:
    std::string cellsKey;
    std::string countedKey;
    bool running = false;
    /// By an earlier run of this turn, when it resumes.
    int countedBefore = 0;
    int countedNow = 0;
};

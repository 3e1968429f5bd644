#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/common/tile_merge/rules/board.h"

namespace TileMerge {

struct SavedGame {
    std::vector<Tile> tiles;
    /// Nothing while the tray is empty.
    std::optional<Piece> piece;
    /// The tiles of a turn that was stored before it had run, which a relaunch is to run again.
    std::vector<Coords> unsettledCells;
};

/// Reads the stored numbers: row, column and power of each tile, and for each piece in the tray its
/// slot, its shape id and its powers; and the cells of the turn to run again, each of which must hold a
/// tile. Nothing when any of it is impossible on this geometry.
std::optional<SavedGame> ParseSavedGame(const Geometry& geometry, const std::vector<int>& boardInfo,
                                        const std::vector<std::vector<int>>& shapeInfo,
                                        const std::vector<Coords>& unsettledCells = {});

std::vector<int> ToBoardInfo(const std::vector<Tile>& tiles);
/// One entry of the stored tray.
std::string ToShapeEntry(int slot, const Piece& piece);

}  // namespace TileMerge
